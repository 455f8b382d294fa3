// Sound review tools are not part of the end-user page.
// This file stays empty so that no review hook becomes active.

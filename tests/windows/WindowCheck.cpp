// Under Wine: looks at the standalone program's window from outside, as a user
// would. Plain Win32, no framework.
//
//   sorvane_window_check TITLE show PICTURE.bmp
//       waits for the window, checks that its client area is 1200 x 440 and
//       shows the fallback label: the editor's dark backdrop with light text
//       centred both ways; writes the client area to PICTURE.bmp.
//   sorvane_window_check TITLE resize
//       asks for sizes beyond, below and within the editor's limits and checks
//       what the window takes: 900 x 330 to 1800 x 660 at 1200:440.
//   sorvane_window_check TITLE close
//       asks the window to close, as its close button does.
//
// Each waits for a condition with a generous limit; exit code 0 when every
// check holds, 1 otherwise.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int editorWidth = 1200, editorHeight = 440;
constexpr DWORD limitMs = 60000;

bool failed = false;

void check(bool condition, const char* what)
{
    std::printf("%s: %s\n", condition ? "ok" : "FAIL", what);
    failed = failed || !condition;
}

SIZE clientSize(HWND hwnd)
{
    RECT r {};
    GetClientRect(hwnd, &r);
    return {r.right - r.left, r.bottom - r.top};
}

// The visible top-level window with this title, once its client area has the
// editor's size class (not a first small frame).
HWND findWindow(const std::wstring& title)
{
    const auto until = GetTickCount64() + limitMs;
    while (GetTickCount64() < until) {
        HWND hwnd = FindWindowW(nullptr, title.c_str());
        if (hwnd != nullptr && IsWindowVisible(hwnd) && clientSize(hwnd).cx >= 100)
            return hwnd;
        Sleep(50);
    }
    return nullptr;
}

// Waits until the client size has stayed the same for a few looks in a row.
SIZE settledClientSize(HWND hwnd)
{
    SIZE last = clientSize(hwnd);
    int same = 0;
    const auto until = GetTickCount64() + limitMs;
    while (same < 10 && GetTickCount64() < until) {
        Sleep(30);
        const SIZE now = clientSize(hwnd);
        same = (now.cx == last.cx && now.cy == last.cy) ? same + 1 : 0;
        last = now;
    }
    return last;
}

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels; // 0x00RRGGBB, top row first
    std::uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

Picture capture(HWND hwnd)
{
    Picture p;
    const SIZE size = clientSize(hwnd);
    p.width = size.cx;
    p.height = size.cy;
    HDC window = GetDC(hwnd);
    HDC memory = CreateCompatibleDC(window);
    BITMAPINFO info {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = p.width;
    info.bmiHeader.biHeight = -p.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(window, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    auto old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, p.width, p.height, window, 0, 0, SRCCOPY);
    GdiFlush();
    const auto* source = static_cast<const std::uint32_t*>(bits);
    p.pixels.assign(source, source + static_cast<size_t>(p.width) * p.height);
    for (auto& px : p.pixels)
        px &= 0xffffff;
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(hwnd, window);
    return p;
}

void writeBmp(const Picture& p, const char* path)
{
    FILE* f = std::fopen(path, "wb");
    if (f == nullptr)
        return;
    const std::uint32_t dataSize = static_cast<std::uint32_t>(p.pixels.size() * 4);
    BITMAPFILEHEADER file {};
    BITMAPINFOHEADER info {};
    file.bfType = 0x4d42;
    file.bfOffBits = sizeof(file) + sizeof(info);
    file.bfSize = file.bfOffBits + dataSize;
    info.biSize = sizeof(info);
    info.biWidth = p.width;
    info.biHeight = -p.height;
    info.biPlanes = 1;
    info.biBitCount = 32;
    info.biCompression = BI_RGB;
    std::fwrite(&file, sizeof(file), 1, f);
    std::fwrite(&info, sizeof(info), 1, f);
    std::fwrite(p.pixels.data(), 4, p.pixels.size(), f);
    std::fclose(f);
}

int channelDistance(std::uint32_t a, std::uint32_t b)
{
    int d = 0;
    for (int shift = 0; shift < 24; shift += 8)
        d = std::max(d, std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)));
    return d;
}

constexpr std::uint32_t backdrop = 0x171817, labelText = 0xe9e1cc;
constexpr int resizerSize = 24;

struct Box {
    int left = 0, top = 0, right = -1, bottom = -1; // inclusive; empty when right < left
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
    void add(int x, int y)
    {
        if (right < left) {
            left = right = x;
            top = bottom = y;
        } else {
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
};

// The editor inside the window (the framework's own title bar and border
// around it): the box of the editor's backdrop colour.
Box editorBox(const Picture& p)
{
    Box box;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.at(x, y) == backdrop)
                box.add(x, y);
    return box;
}

void show(HWND hwnd, const char* picturePath)
{
    const SIZE size = settledClientSize(hwnd);
    std::printf("client area: %ld x %ld\n", size.cx, size.cy);

    // The label paints once the window is up: wait for its text.
    Picture p;
    Box editor, text;
    long textPixels = 0, labelPixels = 0, backdropPixels = 0;
    const auto until = GetTickCount64() + limitMs;
    do {
        Sleep(50);
        p = capture(hwnd);
        editor = editorBox(p);
        text = {};
        textPixels = labelPixels = backdropPixels = 0;
        for (int y = editor.top; y <= editor.bottom; ++y)
            for (int x = editor.left; x <= editor.right; ++x) {
                const auto px = p.at(x, y);
                backdropPixels += px == backdrop ? 1 : 0;
                labelPixels += channelDistance(px, labelText) <= 8 ? 1 : 0;
                // Text: the label's light colour and its anti-aliased edges,
                // well away from the backdrop; the corner resizer's lines in
                // the bottom-right corner are not text.
                const bool inCorner = x > editor.right - resizerSize && y > editor.bottom - resizerSize;
                if (channelDistance(px, backdrop) > 60 && !inCorner) {
                    ++textPixels;
                    text.add(x, y);
                }
            }
    } while (textPixels < 200 && GetTickCount64() < until);
    writeBmp(p, picturePath);

    std::printf("editor at %d, %d: %d x %d\n", editor.left, editor.top, editor.width(), editor.height());
    check(editor.width() == editorWidth && editor.height() == editorHeight, "the editor is 1200 x 440");
    const long area = static_cast<long>(editor.width()) * editor.height();
    std::printf("in the editor: backdrop %ld, text %ld (in the label's colour %ld) of %ld pixels; "
                "text box %d..%d, %d..%d\n",
                backdropPixels, textPixels, labelPixels, area, text.left, text.right, text.top, text.bottom);
    check(area > 0 && backdropPixels >= area * 9 / 10, "the editor's backdrop fills the editor around the text");
    check(textPixels >= 200 && labelPixels >= 20, "light text in the label's colour is drawn");
    const double centreX = (text.left + text.right) / 2.0 - editor.left;
    const double centreY = (text.top + text.bottom) / 2.0 - editor.top;
    std::printf("text centre %.1f, %.1f in the editor; its centre %.1f, %.1f\n", centreX, centreY,
                (editor.width() - 1) / 2.0, (editor.height() - 1) / 2.0);
    check(std::abs(centreX - (editor.width() - 1) / 2.0) <= 6 && std::abs(centreY - (editor.height() - 1) / 2.0) <= 6,
          "the text is centred both ways");
    check(text.width() > 300 && text.width() < editor.width() - 100 && text.height() > 30 &&
              text.height() < editor.height() / 2,
          "the text box has the size of the message's lines");
}

// Asks for an editor size (the window's decoration added) and returns the
// editor size the window takes.
SIZE askEditorSize(HWND hwnd, SIZE decoration, int width, int height)
{
    RECT r {0, 0, width + decoration.cx, height + decoration.cy};
    AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE)));
    SetWindowPos(hwnd, nullptr, 0, 0, r.right - r.left, r.bottom - r.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const SIZE client = settledClientSize(hwnd);
    const SIZE editor {client.cx - decoration.cx, client.cy - decoration.cy};
    std::printf("asked for %d x %d, took %ld x %ld\n", width, height, editor.cx, editor.cy);
    return editor;
}

bool withinLimits(SIZE s)
{
    const double ratio = static_cast<double>(s.cx) / s.cy;
    return s.cx >= 900 && s.cx <= 1800 && s.cy >= 330 && s.cy <= 660 && std::abs(ratio - 1200.0 / 440.0) < 0.02;
}

void resize(HWND hwnd)
{
    const SIZE client = settledClientSize(hwnd);
    Box editor;
    const auto until = GetTickCount64() + limitMs;
    do {
        editor = editorBox(capture(hwnd));
    } while (editor.width() != editorWidth && GetTickCount64() < until && (Sleep(50), true));
    const SIZE decoration {client.cx - editor.width(), client.cy - editor.height()};
    std::printf("window decoration inside the client area: %ld x %ld\n", decoration.cx, decoration.cy);

    const SIZE large = askEditorSize(hwnd, decoration, 2600, 1000);
    check(withinLimits(large) && large.cx == 1800 && large.cy == 660,
          "a larger size stops at the upper limit, 1800 x 660");
    const SIZE small = askEditorSize(hwnd, decoration, 500, 200);
    check(withinLimits(small) && small.cx == 900 && small.cy == 330, "a smaller size stops at the lower limit, 900 x 330");
    const SIZE within = askEditorSize(hwnd, decoration, 1500, 550);
    check(withinLimits(within) && std::abs(within.cx - 1500) <= 2, "a size within the limits is taken");
    const SIZE back = askEditorSize(hwnd, decoration, editorWidth, editorHeight);
    check(back.cx == editorWidth && back.cy == editorHeight, "back at 1200 x 440");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: sorvane_window_check TITLE show PICTURE.bmp | resize | close\n");
        return 2;
    }
    const std::string titleUtf8 = argv[1];
    std::wstring title(titleUtf8.begin(), titleUtf8.end());
    const std::string command = argv[2];

    HWND hwnd = findWindow(title);
    if (hwnd == nullptr) {
        std::printf("FAIL: no window \"%s\" appeared\n", titleUtf8.c_str());
        return 1;
    }
    if (command == "show" && argc > 3) {
        show(hwnd, argv[3]);
    } else if (command == "resize") {
        resize(hwnd);
    } else if (command == "close") {
        check(PostMessageW(hwnd, WM_CLOSE, 0, 0) != 0, "the window was asked to close");
    } else {
        std::fprintf(stderr, "unknown command %s\n", command.c_str());
        return 2;
    }
    return failed ? 1 : 0;
}

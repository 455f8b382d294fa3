// Lite edition: the Advanced panel stays closed and its switch is hidden.
window.SorvaneEdition = Object.freeze({ lite: true });
document.documentElement.classList.add('sorvane-lite');

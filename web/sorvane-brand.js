// Branding of the faceplate: the product's label, the window title and the
// wordmark in the header. Runs once the document has been parsed.
(() => {
  if (window.SorvaneBrand) return;

  const asset = 'assets/sorvane-identities/01-monument.svg';
  const label = 'Halvorin Sorvane instrument';
  const title = 'Sorvane — Halvorin';

  function apply() {
    const instrument = document.querySelector('.instrument');
    const header = instrument && instrument.querySelector('.header');
    const pluginName = header && header.querySelector('.plugin-name');
    if (!instrument || !header || !pluginName) return false;

    instrument.classList.add('sorvane-brand');
    instrument.setAttribute('aria-label', label);
    document.title = title;

    let wordmark = pluginName.querySelector('img');
    if (!wordmark) {
      wordmark = document.createElement('img');
      pluginName.replaceChildren(wordmark);
    }
    wordmark.classList.add('sorvane-wordmark');
    wordmark.alt = 'Sorvane';
    if (wordmark.getAttribute('src') !== asset) wordmark.setAttribute('src', asset);
    return true;
  }

  window.SorvaneBrand = Object.freeze({ apply, asset, layout: 'maker' });

  if (document.readyState === 'loading') {
    document.addEventListener('DOMContentLoaded', apply, { once: true });
  } else {
    apply();
  }
})();

// The pointing panel beside the results screen: the pointing view's figures, compass and level
// for the run's site and satellite as typed, and a button that opens the view itself on them.
// It is made once; each answer fills its figures in place.
import { correctedReading, correctionChanged } from './compass_correction.js';
import { element, figureTable, folds, holdLine, pointers, today, watchSensor } from './pointing_figures.js';

const storedOffset = 'orbical.offset';

// The typed offset angle: a number with a point or a comma, or nothing.
export function offsetValue(text) {
  const t = text.trim().replace(',', '.');
  return t !== '' && Number.isFinite(Number(t)) ? Number(t) : null;
}

// figuresFor(query): the command line's JSON; openView(site): the pointing view on the site.
export function startPanel({ figuresFor, openView }) {
  const panel = document.getElementById('panel');
  const offsetInput = element('input', { id: 'offset', inputmode: 'decimal', autocomplete: 'off', size: 4 });
  offsetInput.value = localStorage.getItem(storedOffset) ?? '';
  const marks = pointers(document.getElementById('pointing-words'));
  const sensing = element('div', { class: 'sensing' }, marks.compass, marks.level);
  const hold = element('p', { class: 'note' }, holdLine);
  const toView = element('button', { type: 'button', class: 'to-view' }, 'Pointage en grand');
  toView.addEventListener('click', () => openView(site));
  const note = element('p', { class: 'note' },
    'Le métal (antenne, rambarde, voiture) dévie une boussole : tenez le téléphone à l\u2019écart. ' +
    'Sans boussole : à l\u2019heure du soleil dans l\u2019axe, l\u2019antenne vise le soleil et l\u2019ombre ' +
    'd\u2019un piquet vertical part à l\u2019opposé.');
  const table = figureTable(offsetInput);
  const error = element('p', { class: 'error' });
  let site = null;  // the site shown, null while the results are not
  let figures = null;
  let reading = null;
  let shownFolds = [];

  const showReading = () => marks.show(figures, correctedReading(reading, site && { latitude: Number(site.latitude), longitude: Number(site.longitude) }));
  window.addEventListener(correctionChanged, showReading);

  // The children the panel holds, changed only where they differ.
  function keep(children) {
    const now = [...panel.children];
    if (children.length !== now.length || children.some((child, i) => child !== now[i])) panel.replaceChildren(...children);
  }

  function render() {
    if (site === null) return;
    const date = today();
    const answer = figuresFor({ ...site, date, offset: offsetValue(offsetInput.value) });
    figures = answer.error || answer.below_horizon ? null : answer;
    if (answer.error) {
      error.textContent = answer.error;
      keep([error]);
    } else {
      table.show(answer, date);
      shownFolds = folds(answer, {}, new Set(shownFolds.filter(fold => fold.open).map(fold => fold.dataset.fold)));
      keep([table.element, ...(figures ? [sensing, sensor.button, sensor.line, hold] : []), toView, ...shownFolds, note]);
    }
    showReading();
  }

  offsetInput.addEventListener('input', () => {
    localStorage.setItem(storedOffset, offsetInput.value);
    render();
    offsetInput.focus();
  });

  const sensor = watchSensor(value => {
    reading = value;
    showReading();
  });

  return {
    // The site of the results on the screen, or null when the screen shows none.
    show(shown) {
      const same = shown && site && ['longitude', 'latitude', 'satellite'].every(k => shown[k] === site[k]);
      if (same || (shown === null && site === null)) return;
      site = shown;
      panel.hidden = site === null;
      render();
    },
  };
}

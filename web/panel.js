// The pointing panel beside the results screen: the figures of the run's site and
// satellite for today in large type, the offset dish's bracket, and with an orientation
// sensor a compass and a level.
import { compassTurn, levelTilt, watchOrientation } from './compass.js';

const storedOffset = 'orbical.offset';
const noSensorWait = 1500;  // ms without a reading before the panel says there is no sensor

// French numbers: a decimal comma, one decimal.
const number = (x, decimals = 1) => x.toFixed(decimals).replace('.', ',').replace('-', '\u2212');
const degrees = x => `${number(x)}°`;

// The typed offset angle: a number with a point or a comma, or nothing.
export function offsetValue(text) {
  const t = text.trim().replace(',', '.');
  return t !== '' && Number.isFinite(Number(t)) ? Number(t) : null;
}

function today() {
  const now = new Date();
  return { year: now.getFullYear(), month: now.getMonth() + 1, day: now.getDate() };
}

const svgNamespace = 'http://www.w3.org/2000/svg';

function element(tag, attributes = {}, ...children) {
  const e = ['svg', 'circle', 'line'].includes(tag) ? document.createElementNS(svgNamespace, tag) : document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) e.setAttribute(name, value);
  e.append(...children);
  return e;
}

function figure(term, value, note, attributes = {}) {
  return element('div', attributes, element('dt', {}, term),
    element('dd', {}, value, ...(note ? [element('small', {}, note)] : [])));
}

function sunHours(times) {
  if (times.length === 0) return 'pas aujourd\u2019hui';
  return times.map(t => new Date(t).toLocaleTimeString('fr-FR', { hour: '2-digit', minute: '2-digit' })).join(', ');
}

// The panel's figures for one answer of the figures library.
function figureList(f, date, offsetInput) {
  const side = f.azimuth_from_south === 0 ? 'plein sud'
    : `${degrees(Math.abs(f.azimuth_from_south))} à l\u2019${f.azimuth_from_south > 0 ? 'est' : 'ouest'} du sud`;
  const declination = `déclinaison ${degrees(Math.abs(f.declination))} ${f.declination >= 0 ? 'Est' : 'Ouest'}, ` +
    `modèle ${f.magnetic_model}, le ${String(date.day).padStart(2, '0')}/${String(date.month).padStart(2, '0')}/${date.year}`;
  const skewWay = f.skew >= 0 ? 'sens des aiguilles d\u2019une montre' : 'sens inverse des aiguilles d\u2019une montre';
  return element('dl', { class: 'figures' },
    figure('Azimut vrai', degrees(f.azimuth), side, { 'data-figure': 'azimuth' }),
    figure('Azimut magnétique', degrees(f.magnetic_azimuth), declination, { 'data-figure': 'magnetic' }),
    figure('Élévation', f.below_horizon ? 'sous l\u2019horizon' : degrees(f.elevation), null, { 'data-figure': 'elevation' }),
    figure('Inclinaison LNB', `${f.skew >= 0 ? '↻' : '↺'} ${degrees(Math.abs(f.skew))}`,
      `${skewWay}, vu de derrière l\u2019antenne`, { 'data-figure': 'skew' }),
    element('div', { class: 'offset', 'data-figure': 'bracket' },
      element('dt', {}, element('label', { for: 'offset' }, 'Antenne offset : angle d\u2019offset (°)')),
      element('dd', {}, offsetInput,
        element('small', {}, f.bracket_elevation == null ? 'support : donnez l\u2019angle d\u2019offset'
          : `support incliné de ${degrees(f.bracket_elevation)}`))),
    figure('Soleil dans l\u2019axe (heure du téléphone)', sunHours(f.sun_times), null, { 'data-figure': 'sun' }));
}

const needle = () => element('svg', { viewBox: '-50 -50 100 100', 'aria-hidden': 'true' },
  element('circle', { r: 46, fill: 'none', stroke: '#aaa', 'stroke-width': 3 }),
  element('line', { class: 'needle', x1: 0, y1: 30, x2: 0, y2: -40, stroke: '#ffff55', 'stroke-width': 8, 'stroke-linecap': 'round' }));

export function startPanel({ figuresFor }) {
  const panel = document.getElementById('panel');
  const offsetInput = element('input', { id: 'offset', inputmode: 'decimal', autocomplete: 'off', size: 4 });
  offsetInput.value = localStorage.getItem(storedOffset) ?? '';
  const compass = element('div', { class: 'pointer compass', hidden: '' }, needle(), element('p'));
  const level = element('div', { class: 'pointer level', hidden: '' }, element('p'));
  const sensing = element('div', { class: 'sensing' }, compass, level);
  const sensor = element('p', { class: 'sensor' });
  const note = element('p', { class: 'note' },
    'Le métal (antenne, rambarde, voiture) dévie une boussole : tenez le téléphone à l\u2019écart. ' +
    'Sans boussole : à l\u2019heure du soleil dans l\u2019axe, l\u2019antenne vise le soleil et l\u2019ombre ' +
    'd\u2019un piquet vertical part à l\u2019opposé.');
  let site = null;  // the site shown, null while the results are not
  let figures = null;
  let reading = null;

  function showReading() {
    const sensed = reading !== null && figures !== null;
    compass.hidden = level.hidden = !sensed;
    if (!sensed) return;
    const turn = compassTurn(figures.azimuth, reading.heading + figures.declination);
    const line = compass.querySelector('.needle');
    line.setAttribute('transform', `rotate(${turn.angle.toFixed(1)})`);
    compass.dataset.angle = turn.angle.toFixed(1);
    compass.classList.toggle('on-target', turn.onTarget);
    compass.querySelector('p').textContent = turn.words;
    const target = figures.bracket_elevation ?? figures.elevation;
    const tilt = levelTilt(target, reading.tilt);
    level.classList.toggle('on-target', tilt.onTarget);
    level.querySelector('p').textContent = `téléphone incliné de ${degrees(reading.tilt)}, ` +
      `${figures.bracket_elevation == null ? 'élévation' : 'support'} ${degrees(target)}`;
  }

  function render() {
    if (site === null) return;
    const date = today();
    const answer = figuresFor({ ...site, date, offset: offsetValue(offsetInput.value) });
    figures = answer.error ? null : answer;
    panel.replaceChildren(...(figures ? [figureList(figures, date, offsetInput), sensing, ...asking, sensor, note]
      : [element('p', { class: 'error' }, answer.error)]));
    showReading();
  }

  offsetInput.addEventListener('input', () => {
    localStorage.setItem(storedOffset, offsetInput.value);
    render();
    offsetInput.focus();
  });

  // Without a reading after a while, or when the browser says so, the figures stand alone.
  const none = () => {
    if (reading === null) sensor.textContent = 'Pas de capteur d\u2019orientation : les chiffres seuls.';
  };
  const ask = watchOrientation(value => {
    reading = value;
    sensor.textContent = '';
    for (const button of asking.splice(0)) button.remove();  // a sensor that needed no asking
    showReading();
  }, none);
  const asking = ask ? [element('button', { type: 'button', class: 'ask' }, 'Activer la boussole')] : [];
  for (const button of asking) {
    button.addEventListener('click', () => {
      for (const shown of asking.splice(0)) shown.remove();
      ask();
    });
  }
  if (!ask) setTimeout(none, noSensorWait);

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

// The figures of one site and satellite in large type, and the compass and the level that
// guide the dish there: what the pointing view and the results' panel both show. The words of
// each figure are the command line's ("Azimut vrai", "Azimut magnétique", "Élévation",
// "Inclinaison LNB", "Angle du support", "Soleil dans l'axe").
import { compassTurn, levelTilt, watchOrientation } from './compass.js';
import { frenchNumber, positionWords } from './coordinates.js';

const degrees = x => `${frenchNumber(x)}°`;
const svgNamespace = 'http://www.w3.org/2000/svg';
const announceEvery = 1000;  // ms: a screen reader hears the compass's words at most this often
const noSensorWait = 1500;   // ms without a reading before there is said to be no sensor

// The phone's date, for which the figures are asked.
export function today() {
  const now = new Date();
  return { year: now.getFullYear(), month: now.getMonth() + 1, day: now.getDate() };
}

export function element(tag, attributes = {}, ...children) {
  const e = ['svg', 'circle', 'line', 'path', 'g'].includes(tag) ? document.createElementNS(svgNamespace, tag) : document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) e.setAttribute(name, value);
  e.append(...children);
  return e;
}

// The hours as the phone tells them; one formatter, made with the module, serves every call
// (making one costs more than the figures themselves).
const hours = new Intl.DateTimeFormat('fr-FR', { hour: '2-digit', minute: '2-digit' });

function sunHours(times) {
  if (times.length === 0) return 'pas ce jour-là';
  return times.map(t => hours.format(new Date(t))).join(', ');
}

// Where the bearing lies: from the south for a satellite to the south, from the north for one
// to the north (a site south of the equator).
function bearingNote(f) {
  if (f.azimuth > 90 && f.azimuth < 270) {
    if (f.azimuth_from_south === 0) return 'depuis le nord, plein sud';
    return `depuis le nord ; ${degrees(Math.abs(f.azimuth_from_south))} à l\u2019${f.azimuth_from_south > 0 ? 'est' : 'ouest'} du sud`;
  }
  if (f.azimuth === 0 || f.azimuth === 360) return 'depuis le nord, plein nord';
  return f.azimuth < 90 ? `depuis le nord ; ${degrees(f.azimuth)} à l\u2019est du nord`
    : `depuis le nord ; ${degrees(360 - f.azimuth)} à l\u2019ouest du nord`;
}

function dateWords(date) {
  return `${String(date.day).padStart(2, '0')}/${String(date.month).padStart(2, '0')}/${date.year}`;
}

// Each figure's term, and its value and note for one answer of the command line (note null:
// none).
const figureRows = [
  ['azimuth', 'Azimut vrai', f => [degrees(f.azimuth), bearingNote(f)]],
  ['magnetic', 'Azimut magnétique', (f, date) => [degrees(f.magnetic_azimuth),
    `déclinaison ${degrees(Math.abs(f.declination))} ${f.declination >= 0 ? 'Est' : 'Ouest'}, ` +
    `modèle ${f.magnetic_model}, le ${dateWords(date)}`]],
  ['elevation', 'Élévation', f => [f.below_horizon ? 'sous l\u2019horizon' : degrees(f.elevation), null]],
  ['skew', 'Inclinaison LNB', f => [`${f.skew >= 0 ? '↻' : '↺'} ${degrees(Math.abs(f.skew))}`,
    `${f.skew >= 0 ? 'sens des aiguilles d\u2019une montre' : 'sens inverse des aiguilles d\u2019une montre'}, ` +
    'vu de derrière l\u2019antenne, depuis la verticale du connecteur en bas']],
  ['bracket', null, f => [null, f.bracket_elevation == null ? 'support : donnez l\u2019angle d\u2019offset'
    : `support incliné de ${degrees(f.bracket_elevation)}`]],
  ['sun', 'Soleil dans l\u2019axe (heure du téléphone)', f => [sunHours(f.sun_times), null]],
];

// The figures' list, made once and filled in place for each answer of the command line
// (show(f, date)); offsetInput is the field of the offset angle, which stays where it is.
export function figureTable(offsetInput) {
  const cells = new Map();
  const list = element('dl', { class: 'figures' }, ...figureRows.map(([name, term]) => {
    const value = document.createTextNode('');
    const note = element('small');
    cells.set(name, { value, note });
    if (name === 'bracket') {
      return element('div', { class: 'offset', 'data-figure': name },
        element('dt', {}, element('label', { for: offsetInput.id }, 'Antenne offset : angle d\u2019offset (°)')),
        element('dd', {}, offsetInput, note));
    }
    return element('div', { 'data-figure': name }, element('dt', {}, term), element('dd', {}, value, note));
  }));
  return {
    element: list,
    show(f, date) {
      for (const [name, , words] of figureRows) {
        const [value, note] = words(f, date);
        const cell = cells.get(name);
        if (value !== null && cell.value.data !== value) cell.value.data = value;
        if (cell.note.textContent !== (note ?? '')) cell.note.textContent = note ?? '';
      }
    },
  };
}

// The figures of one answer, in a list of their own.
export function figureList(f, date, offsetInput) {
  const table = figureTable(offsetInput);
  table.show(f, date);
  return table.element;
}

// What the figures library gives beside the main figures, each in a fold the person opens;
// only those the answer holds (a figure not asked for, or below the horizon, is null).
// fields: the labelled inputs that ask for more ({ dish, second }: [label, input]), each shown
// in its fold; open: the names of the folds left open.
export function folds(f, fields = {}, open = new Set()) {
  const fold = (name, title, lines, field) => element('details', { class: 'fold', 'data-fold': name, ...(open.has(name) ? { open: '' } : {}) },
    element('summary', {}, title), ...(field ? [element('div', { class: 'ask-more' }, ...field)] : []),
    ...lines.map(line => element('p', {}, line)));
  const given = (...names) => names.every(n => f[n] != null);
  const side = (x, right, left) => `${degrees(Math.abs(x))} ${x >= 0 ? right : left}`;
  const metres = x => `${frenchNumber(x)} m`;
  const shown = [];
  if (Array.isArray(f.neighbours) && f.neighbours.length)
    shown.push(fold('neighbours', 'Satellites voisins', f.neighbours.map(n =>
      `${n.name ? n.name + ', ' : ''}${positionWords(n.position)} : ${side(n.azimuth_offset, 'à droite', 'à gauche')}, ` +
      `${side(n.elevation_offset, 'plus haut', 'plus bas')}`)));
  if (given('obstacle_5m', 'obstacle_10m', 'obstacle_20m', 'obstacle_50m'))
    shown.push(fold('obstacle', 'Obstacles dans l\u2019axe', [
      'La plus grande hauteur d\u2019un obstacle au-dessus de l\u2019antenne, dans la direction du satellite :',
      ...[5, 10, 20, 50].map(d => `à ${d} m : ${metres(f[`obstacle_${d}m`])}`),
      ...(given('obstacle_distance_m', 'obstacle_height_m') ? [`à ${frenchNumber(f.obstacle_distance_m)} m : ${metres(f.obstacle_height_m)}`] : [])]));
  if (given('beam_width', 'azimuth_step', 'elevation_step'))
    shown.push(fold('sweep', 'Balayage', [
      `Largeur du faisceau : ${degrees(f.beam_width)}`,
      `Élévation réglée, balayez l\u2019azimut lentement par pas de ${degrees(f.azimuth_step)}, quelques secondes à chaque pas ;`,
      `puis l\u2019élévation par pas de ${degrees(f.elevation_step)}.`], fields.dish));
  if (given('motor_angle', 'axis_elevation', 'declination_offset'))
    shown.push(fold('motor', 'Moteur (monture polaire)', [
      `Axe incliné de ${degrees(f.axis_elevation)}${f.axis_toward ? ` vers le ${f.axis_toward === 'north' ? 'nord' : 'sud'}` : ''}, ` +
        `décalage de déclinaison ${degrees(f.declination_offset)}`,
      `Angle du moteur : ${degrees(Math.abs(f.motor_angle))}${f.motor_satellite_side ? `, satellite à l\u2019${f.motor_satellite_side === 'east' ? 'est' : 'ouest'}` : ''}`,
      ...(f.motor_command ? [`Commande : ${f.motor_command}`] : [])]));
  if (fields.second || given('second_position', 'second_separation')) {
    const fitting = Array.isArray(f.second_monoblocks) ? f.second_monoblocks.filter(m => m.fits).map(m => degrees(m.spacing)) : null;
    shown.push(fold('second', 'Deuxième LNB', given('second_position', 'second_separation') ? [
      `${f.second_satellite ? f.second_satellite + ', ' : ''}${positionWords(f.second_position)} : écart de ${degrees(f.second_separation)} vu d\u2019ici`,
      ...(f.second_lnb_side ? [`LNB à ${f.second_lnb_side === 'left' ? 'gauche' : 'droite'} vu de derrière l\u2019antenne, ` +
        `${f.second_lnb_height === 'higher' ? 'plus haut' : 'plus bas'}`] : []),
      ...(fitting ? [fitting.length ? `Monobloc qui convient : ${fitting.join(', ')}` : 'Aucun monobloc ne convient.'] : []),
    ] : [], fields.second));
  }
  return shown;
}

// A needle with a head, turned by the angle between the phone's top edge and the azimuth.
const needle = () => element('svg', { viewBox: '-50 -50 100 100', 'aria-hidden': 'true' },
  element('circle', { r: 46, fill: 'none', stroke: '#aaa', 'stroke-width': 3 }),
  element('g', { class: 'needle' },
    element('line', { x1: 0, y1: 30, x2: 0, y2: -22, stroke: 'currentColor', 'stroke-width': 8, 'stroke-linecap': 'round' }),
    element('path', { d: 'M 0 -44 L 14 -20 L -14 -20 Z', fill: 'currentColor' })));

// The level's words: which way to move the top edge to reach the angle.
export function levelWords(target, tilt) {
  const { difference, onTarget } = levelTilt(target, tilt);
  if (onTarget) return 'bon';
  return `${difference < 0 ? 'relevez' : 'baissez'} de ${Math.round(Math.abs(difference))}°`;
}

// The compass and the level, shown while a reading comes. announcer: a polite live region.
export function pointers(announcer) {
  const compassWords = element('p', { class: 'words' });
  const compass = element('div', { class: 'pointer compass', hidden: '' }, needle(), compassWords);
  const levelSays = element('strong', { class: 'level-words' });
  const level = element('div', { class: 'pointer level', hidden: '' }, element('p'), levelSays);
  let lastSaid = 0;
  let pending = null;
  function announce(words) {
    clearTimeout(pending);
    const wait = lastSaid + announceEvery - Date.now();
    if (wait > 0) {
      pending = setTimeout(() => announce(words), wait);
      return;
    }
    lastSaid = Date.now();
    if (announcer.textContent !== words) announcer.textContent = words;
  }
  return {
    compass, level,
    // The figures to aim at (null: none) and the phone's reading (null: none yet).
    show(figures, reading) {
      const sensed = reading !== null && figures !== null;
      compass.hidden = level.hidden = !sensed;
      if (!sensed) return;
      const turn = compassTurn(figures.azimuth, reading.heading + figures.declination);
      compass.querySelector('.needle').setAttribute('transform', `rotate(${turn.angle.toFixed(1)})`);
      compass.dataset.angle = turn.angle.toFixed(1);
      compass.classList.toggle('on-target', turn.onTarget);
      compassWords.textContent = turn.words;
      announce(turn.words);
      const target = figures.bracket_elevation ?? figures.elevation;
      level.classList.toggle('on-target', levelTilt(target, reading.tilt).onTarget);
      level.querySelector('p').textContent = `téléphone incliné de ${degrees(reading.tilt)}, ` +
        `${figures.bracket_elevation == null ? 'élévation' : 'support'} ${degrees(target)}`;
      levelSays.textContent = levelWords(target, reading.tilt);
    },
  };
}

// How to hold the phone for the compass and the level.
export const holdLine = 'Tenez le téléphone à plat sur le bras de l\u2019antenne, son haut vers le satellite : ' +
  'la boussole suit le bord du haut, le niveau son inclinaison.';
// The sensors refused or missing: one line that says how to allow them.
export const refusedLine = 'Pas de capteur d\u2019orientation lisible : autorisez les capteurs de mouvement de cette ' +
  'page (réglages du site dans le navigateur) ; sinon, les chiffres seuls.';

// The phone's orientation sensor: onReading(reading) with each reading; the button that asks
// for it where the browser wants a tap, and the one line said when there is none or it is
// refused, never both at once.
export function watchSensor(onReading) {
  const button = element('button', { type: 'button', class: 'ask', hidden: '' }, 'Activer la boussole');
  const line = element('p', { class: 'sensor' });
  let read = false;
  const none = () => {
    if (read) return;
    button.hidden = true;
    line.textContent = refusedLine;
  };
  const ask = watchOrientation(reading => {
    read = true;
    button.hidden = true;  // a sensor that needed no asking
    line.textContent = '';
    onReading(reading);
  }, none);
  if (ask) {
    button.hidden = false;
    button.addEventListener('click', () => {
      button.hidden = true;
      ask();
    });
  } else {
    setTimeout(none, noSensorWait);
  }
  return { button, line };
}

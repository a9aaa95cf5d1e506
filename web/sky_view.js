// The sky view: the camera's picture (or a plain sky) with, drawn over it, the arc of the
// geostationary positions, today's satellites, the chosen one and its beam's clear zone, the
// horizon and the sun's path of the day, placed by the phone's orientation; and the compass
// set true by the sun. Every figure comes from the program (skyFigures); the page only
// projects them.
import { startCamera, stopCamera } from './camera.js';
import { keepCorrection, storedCorrection } from './compass_correction.js';
import { correctionFor, corrected, focalLength, pointedAt, project } from './sky_projection.js';
import { watchSkyOrientation } from './sky_orientation.js';

// A phone's main camera: about 26 mm in 35 mm terms, 67° across the longer side of its
// 4:3 picture, which the view shows whole along its own longer side.
export const defaultFov = 67;
const storedFov = 'orbical.fov';
const storedDish = 'orbical.dish';
const noSensorWait = 1500;  // ms
const labelSlant = 55;      // degrees above the right, for the satellites' names
const labelSpacing = 15;    // px between two names' lines: the names' height and a little
const svgNamespace = 'http://www.w3.org/2000/svg';
const cardinals = ['nord', 'nord-est', 'est', 'sud-est', 'sud', 'sud-ouest', 'ouest', 'nord-ouest'];
const cardinalLetters = ['N', 'NE', 'E', 'SE', 'S', 'SO', 'O', 'NO'];

const number = (x, decimals = 1) => x.toFixed(decimals).replace('.', ',').replace('-', '\u2212');
export const positionName = p => `${number(Math.abs(p))}° ${p >= 0 ? 'E' : 'O'}`;
const clock = seconds => new Date(seconds * 1000).toLocaleTimeString('fr-FR', { hour: '2-digit', minute: '2-digit' });

function element(tag, attributes = {}, ...children) {
  const svg = ['svg', 'g', 'path', 'circle', 'line', 'text'].includes(tag);
  const e = svg ? document.createElementNS(svgNamespace, tag) : document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) e.setAttribute(name, value);
  e.append(...children);
  return e;
}

// A mark a reader finds by its name.
const mark = (name, attributes, ...children) => element('g', { role: 'img', 'aria-label': name, ...attributes }, ...children);

// The path through the points ahead of the camera, broken where they are not.
function pathThrough(points, view) {
  const far = 4 * Math.max(view.width, view.height);
  let d = '';
  let pen = false;
  for (const p of points) {
    const inside = p.ahead && Math.abs(p.x - view.width / 2) < far && Math.abs(p.y - view.height / 2) < far;
    if (inside) d += `${pen ? 'L' : 'M'}${p.x.toFixed(1)} ${p.y.toFixed(1)}`;
    pen = inside;
  }
  return d;
}

const localMidnight = () => {
  const d = new Date();
  d.setHours(0, 0, 0, 0);
  return d.getTime() / 1000;
};

// The view's looks, loaded with its code.
const style = new Promise(resolve => {
  const link = Object.assign(document.createElement('link'), { rel: 'stylesheet', href: 'sky_view.css' });
  link.addEventListener('load', resolve);
  link.addEventListener('error', resolve);
  document.head.append(link);
});

// site: { longitude, latitude, satellite } in degrees; skyFigures(query): the program's
// figures of the sky (program_calls.js's sky).
export async function openSkyView({ site, skyFigures, onClose = () => {} }) {
  const opened = performance.now();
  await style;
  const video = element('video', { class: 'sky-camera', playsinline: '', muted: '', autoplay: '', 'aria-hidden': 'true' });
  video.muted = true;
  const overlay = element('svg', { class: 'sky-overlay', 'aria-label': 'ciel vu par le téléphone' });
  const close = element('button', { type: 'button', class: 'sky-close' }, 'Fermer');
  const calibrate = element('button', { type: 'button', class: 'sky-calibrate' }, 'Caler sur le soleil');
  const clear = element('button', { type: 'button', class: 'sky-clear', hidden: '' }, 'Effacer la correction');
  const ask = element('button', { type: 'button', class: 'sky-ask', hidden: '' }, 'Activer la boussole');
  const correctionText = element('p', { class: 'sky-correction', 'aria-live': 'polite' });
  const line = element('p', { class: 'sky-line', 'aria-live': 'polite' });
  const warning = element('p', { class: 'sky-warning', hidden: '' },
    'Ne regardez jamais le soleil directement : seulement à travers l\u2019écran du téléphone.');
  const fovInput = element('input', { id: 'sky-fov', inputmode: 'decimal', size: 3, autocomplete: 'off' });
  const dishInput = element('input', { id: 'sky-dish', inputmode: 'decimal', size: 3, autocomplete: 'off' });
  const fovText = element('p', { class: 'sky-fov' });
  const beamText = element('p', { class: 'sky-beam' });
  const settings = element('details', { class: 'sky-settings' }, element('summary', {}, 'Réglages'),
    element('label', { for: 'sky-fov' }, 'Champ de vision (°)'), fovInput,
    element('label', { for: 'sky-dish' }, 'Antenne (cm)'), dishInput);
  const view = element('section', { id: 'sky', class: 'sky-view', role: 'dialog', 'aria-label': 'Vue du ciel' },
    video, overlay,
    element('div', { class: 'sky-bar' }, close, calibrate, clear, ask, correctionText),
    element('div', { class: 'sky-notes' }, warning, line, beamText, fovText, settings));
  document.body.append(view);

  const readNumber = (input, fallback, low, high) => {
    const v = Number(input.value.trim().replace(',', '.'));
    return input.value.trim() !== '' && v >= low && v <= high ? v : fallback;
  };
  fovInput.value = localStorage.getItem(storedFov) ?? '';
  dishInput.value = localStorage.getItem(storedDish) ?? '';
  const fov = () => readNumber(fovInput, defaultFov, 10, 150);
  const dish = () => readNumber(dishInput, 0, 20, 500);  // 0: the program's default

  let figures = null;
  function compute() {
    figures = skyFigures({ ...site, dayStart: localMidnight(), now: Date.now() / 1000, dish: dish() });
    if (figures.error) line.textContent = figures.error;
    // Where no sensor reads, the view opens on the chosen satellite.
    else if (!dragged) dragged = { azimuth: figures.chosen[1], elevation: figures.chosen[2] };
    // Marks made afresh stand nowhere until placed: placed at once.
    build();
    draw();
  }

  // The sensor's reading, the correction applied to it, and the direction dragged to where
  // no sensor reads.
  let raw = null;
  let correction = storedCorrection(site);
  let calibrating = false;
  let dragged = null;
  let frames = 0;
  let pending = false;
  const orientation = () => raw ? corrected(raw, correction ?? undefined) : pointedAt(dragged.azimuth, dragged.elevation);

  function showCorrection() {
    clear.hidden = correction === null;
    if (correction === null) {
      correctionText.textContent = '';
      return;
    }
    const level = Math.abs(correction.elevation) >= 0.05 ? `, niveau corrigé de ${number(correction.elevation)}°` : '';
    correctionText.textContent = `boussole corrigée de ${number(correction.azimuth)}°${level}`;
  }

  // The marks, made once for each answer of the program and placed at each frame: a point
  // mark at its direction, a path through its directions, each hidden when behind the camera.
  let points = [];
  let paths = [];
  let labels = [];  // the satellites' marks, whose names may stand too close to be read
  let beam = null;
  let ring = null;
  let cross = null;
  function build() {
    points = [];
    paths = [];
    labels = [];
    beam = ring = cross = null;
    if (!figures || figures.error) {
      overlay.replaceChildren();
      return;
    }
    const marks = [];
    const point = (azimuth, elevation, e) => {
      points.push({ azimuth, elevation, e });
      marks.push(e);
      return e;
    };
    const path = (directions, attributes) => {
      const e = element('path', { role: 'img', ...attributes });
      paths.push({ directions, e });
      marks.push(e);
    };
    const horizon = [];
    for (let a = 0; a <= 360; a += 2) horizon.push([a, 0]);
    path(horizon, { class: 'horizon', 'aria-label': 'horizon' });
    cardinals.forEach((name, i) => point(i * 45, 0,
      mark(name, { class: 'cardinal' }, element('text', { y: -6, 'text-anchor': 'middle' }, cardinalLetters[i]))));
    path(figures.arc.map(([, az, el]) => [az, el]), { class: 'arc', 'aria-label': 'arc des satellites géostationnaires' });
    figures.satellites.forEach(([position, azimuth, elevation, satelliteName]) => {
      if (elevation <= 0) return;
      const chosen = Math.abs(position - figures.chosen[0]) < 0.05;
      const name = `${satelliteName} ${positionName(position)}`;
      const e = point(azimuth, elevation, mark(name, { class: chosen ? 'satellite chosen' : 'satellite', 'data-azimuth': azimuth, 'data-elevation': elevation },
        // Satellites a few degrees apart stand close: their names rise slanted from the arc.
        element('circle', { r: 4 }), element('text', { x: 6, y: -4, transform: `rotate(${-labelSlant})` }, name)));
      labels.push({ e, chosen, azimuth, elevation });
    });
    const [chosenPosition, chosenAzimuth, chosenElevation] = figures.chosen;
    if (chosenElevation > 0) {
      const known = figures.satellites.some(([position]) => Math.abs(position - chosenPosition) < 0.05);
      beam = point(chosenAzimuth, chosenElevation,
        mark(`faisceau de ${number(figures.beam_width)}° à garder dégagé`, { class: 'beam' }, element('circle')));
      ring = point(chosenAzimuth, chosenElevation,
        mark(known ? 'satellite choisi' : `satellite choisi ${positionName(chosenPosition)}`,
          { class: 'chosen-ring', 'data-azimuth': chosenAzimuth, 'data-elevation': chosenElevation }, element('circle')));
    }
    path(figures.sun_path.filter(([, , el]) => el > -1).map(([, az, el]) => [az, el]), { class: 'sun-path', 'aria-label': 'course du soleil' });
    figures.sun_path.forEach(([t, az, el], i) => {
      if (i % 6 || el <= 0) return;
      point(az, el, mark(`soleil ${clock(t)}`, { class: 'sun-hour' },
        element('circle', { r: 3 }), element('text', { x: 6, y: -6 }, `${new Date(t * 1000).getHours()} h`)));
    });
    const [now, sunAzimuth, sunElevation] = figures.sun_now;
    if (sunElevation > 0) {
      point(sunAzimuth, sunElevation, mark(`soleil ${clock(now)}`,
        { class: 'sun', 'data-azimuth': sunAzimuth, 'data-elevation': sunElevation }, element('circle', { r: 10 })));
    }
    cross = mark('centre de la vue', { class: 'cross' }, element('path'));
    marks.push(cross);
    overlay.replaceChildren(...marks);
  }

  // The names that can be read: the chosen satellite's, then each one whose slanted line
  // stands a line's height from those already shown. A name not shown stays the mark's
  // accessible name.
  function showNames(at) {
    const [across, along] = [Math.sin(labelSlant * Math.PI / 180), Math.cos(labelSlant * Math.PI / 180)];
    const shown = [];
    const placed = labels.map(l => ({ ...l, p: at([l.azimuth, l.elevation]) })).filter(l => l.p.ahead)
      .sort((a, b) => (b.chosen - a.chosen) || a.p.x - b.p.x);
    for (const l of placed) {
      const clear = shown.every(o => Math.abs((l.p.x - o.x) * across + (l.p.y - o.y) * along) >= labelSpacing);
      if (clear) shown.push(l.p);
      if (clear) l.e.lastChild.removeAttribute('display');
      else l.e.lastChild.setAttribute('display', 'none');
    }
  }

  function draw() {
    pending = false;
    if (!figures || figures.error) return;
    const size = { width: view.clientWidth, height: view.clientHeight, fov: fov() };
    const q = orientation();
    const at = ([azimuth, elevation]) => project(q, azimuth, elevation, size);
    overlay.setAttribute('viewBox', `0 0 ${size.width} ${size.height}`);
    for (const { azimuth, elevation, e } of points) {
      const p = at([azimuth, elevation]);
      if (p.ahead) {
        e.setAttribute('transform', `translate(${p.x.toFixed(1)} ${p.y.toFixed(1)})`);
        e.removeAttribute('display');
      } else {
        e.setAttribute('display', 'none');
      }
    }
    for (const { directions, e } of paths) e.setAttribute('d', pathThrough(directions.map(at), size));
    showNames(at);
    if (beam) {
      const radius = focalLength(size) * Math.tan(figures.beam_width / 2 * Math.PI / 180);
      beam.firstChild.setAttribute('r', radius.toFixed(1));
      ring.firstChild.setAttribute('r', (Math.max(radius, 6) + 6).toFixed(1));
    }
    const [cx, cy] = [size.width / 2, size.height / 2];
    cross.firstChild.setAttribute('d', `M${cx - 14} ${cy}H${cx + 14}M${cx} ${cy - 14}V${cy + 14}`);
    frames++;
    view.dataset.frames = frames;
    // The reading this frame shows, for whoever waits for one.
    if (raw) view.dataset.reading = raw.map(x => x.toFixed(4)).join(' ');
    if (!view.dataset.firstArc) view.dataset.firstArc = (performance.now() - opened).toFixed(0);
  }
  const redraw = () => {
    if (pending) return;
    pending = true;
    requestAnimationFrame(draw);
  };

  function describe() {
    fovText.textContent = `champ de vision : ${number(fov(), 0)}° sur la longueur de la vue` +
      (fov() === defaultFov ? ' (celui d\u2019un téléphone ordinaire)' : '');
    if (!figures || figures.error) return;
    const [, , elevation] = figures.chosen;
    // Overhead nothing at a distance stands in the way: the program gives no limit (null).
    const heights = figures.obstacles.map(([d, h]) => `${h === null ? 'sans limite' : `${number(h)} m`} à ${number(d, 0)} m`).join(', ');
    beamText.textContent = elevation > 0
      ? `faisceau ${number(figures.beam_width)}° (antenne ${number(figures.dish_cm, 0)} cm) à garder dégagé : ` +
        `obstacle au plus ${heights} au-dessus de l\u2019antenne`
      : 'Le satellite choisi est sous l\u2019horizon.';
  }

  for (const [input, key] of [[fovInput, storedFov], [dishInput, storedDish]]) {
    input.addEventListener('input', () => {
      localStorage.setItem(key, input.value);
      compute();
      describe();
      redraw();
    });
  }

  const watch = watchSkyOrientation(q => {
    raw = q;
    ask.hidden = true;
    if (line.dataset.kind === 'sensor') {
      line.textContent = '';
      delete line.dataset.kind;
    }
    redraw();
  });
  // No reading a while after the view opens (where the browser asks leave from a tap: after
  // the tap), one line says so.
  let noSensor = null;
  const waitForSensor = () => {
    noSensor = setTimeout(() => {
      if (raw !== null) return;
      ask.hidden = true;
      line.dataset.kind = 'sensor';
      line.textContent = 'Pas de capteur d\u2019orientation : faites glisser le ciel du doigt.';
    }, noSensorWait);
  };
  if (watch.ask) {
    ask.hidden = false;
    ask.addEventListener('click', async () => {
      ask.hidden = true;
      await watch.ask().catch(() => 'denied');
      waitForSensor();
    });
  } else {
    waitForSensor();
  }

  // Dragging the sky where no sensor reads: the sky follows the finger.
  let grab = null;
  view.addEventListener('pointerdown', event => {
    if (event.target.closest('button, input, label, summary')) return;
    grab = { x: event.clientX, y: event.clientY, moved: false };
  });
  view.addEventListener('pointermove', event => {
    if (!grab || raw !== null || !dragged) return;
    const f = focalLength({ width: view.clientWidth, height: view.clientHeight, fov: fov() });
    const per = 180 / Math.PI / f;
    // A turn about the vertical moves the sky across by the cosine of the elevation.
    const across = Math.max(0.05, Math.cos(dragged.elevation * Math.PI / 180));
    dragged.azimuth = (dragged.azimuth - (event.clientX - grab.x) * per / across + 360) % 360;
    dragged.elevation = Math.max(-89, Math.min(89, dragged.elevation + (event.clientY - grab.y) * per));
    grab = { x: event.clientX, y: event.clientY, moved: true };
    redraw();
  });
  view.addEventListener('pointerup', event => {
    const tapped = grab && !grab.moved;
    grab = null;
    if (tapped && calibrating && !event.target.closest('button, input, label, summary')) takeSun();
  });

  // The sun under the cross: the sensor's direction against the sun's, from a fresh figure.
  function takeSun() {
    calibrating = false;
    warning.hidden = true;
    compute();
    const [, azimuth, elevation] = figures.sun_now;
    if (raw === null) {
      line.textContent = 'Pas de capteur d\u2019orientation : rien à caler.';
      return;
    }
    correction = correctionFor(raw, { azimuth, elevation });
    keepCorrection(site, correction);
    line.textContent = '';
    showCorrection();
    redraw();
  }
  calibrate.addEventListener('click', () => {
    compute();
    if (figures.sun_now[2] <= 0) {
      line.textContent = 'Le soleil est sous l\u2019horizon : calage impossible.';
      return;
    }
    calibrating = true;
    warning.hidden = false;
    line.textContent = 'Placez le soleil sous la croix, puis touchez l\u2019écran.';
  });
  clear.addEventListener('click', () => {
    correction = null;
    keepCorrection(site, null);
    showCorrection();
    redraw();
  });

  // The camera only while the view is open and seen.
  let open = true;
  const showCamera = async () => {
    const shown = await startCamera(video);
    if (!open) stopCamera(video);
    view.classList.toggle('plain', !shown);
  };
  const visibility = () => {
    if (document.hidden) stopCamera(video);
    else if (open) showCamera();
  };
  document.addEventListener('visibilitychange', visibility);
  const resize = new ResizeObserver(redraw);
  resize.observe(view);
  const minute = setInterval(() => { compute(); redraw(); }, 60000);
  const onKey = event => { if (event.key === 'Escape') shut(); };
  document.addEventListener('keydown', onKey);

  function shut() {
    if (!open) return;
    open = false;
    stopCamera(video);
    watch.stop();
    resize.disconnect();
    clearInterval(minute);
    clearTimeout(noSensor);
    document.removeEventListener('visibilitychange', visibility);
    document.removeEventListener('keydown', onKey);
    view.remove();
    onClose();
  }
  close.addEventListener('click', shut);

  compute();
  showCorrection();
  describe();
  view.classList.add('plain');
  showCamera();
  redraw();
  close.focus();
  return { close: shut };
}

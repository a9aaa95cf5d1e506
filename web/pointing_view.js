// The pointing view: the page's own, beside the program, for any site on the earth and any
// satellite, in large type. The site typed or from the phone's position, the satellite from
// today's table, the 1991 list or a typed position; the figures from the command line's JSON
// (program_calls.js), never from the screens; the compass and the level kept in view. What
// was typed is kept between visits. Other views (the sky view) hear what it points at through
// onPointing and put their button beside "Programme" through addViewButton.
import { frenchNumber, parseCoordinate, parsePosition, positionWords, siteWords, splitPair } from './coordinates.js';
import { element, figureList, folds, holdLine, pointers, today, watchSensor } from './pointing_figures.js';
import { correctedReading, correctionChanged } from './compass_correction.js';
import { commandJson, figures as figuresOf } from './program_calls.js';

const stored = 'orbical.pointing';
const storedView = 'orbical.view';
const storedOffset = 'orbical.offset';
const fixTimeout = 15000;   // ms

const degrees = x => `${frenchNumber(x)}°`;
const listeners = [];
let viewButtons = null;
const waitingButtons = [];

// listener({ site, satellite, figures }) now and after each change.
export function onPointing(listener) {
  listeners.push(listener);
  if (latest) listener(latest);
}
let latest = null;

// A button of another view, put beside "Programme".
export function addViewButton(button) {
  if (viewButtons) viewButtons.append(button);
  else waitingButtons.push(button);
}

const normalised = text => text.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase().replace(/[\s\-_']/g, '');

const textOf = x => (Array.isArray(x) ? x.join(', ') : x ?? '');

// The satellites to choose from: today's table where the command line has it, and the 1991
// list, each { position, name, known, region }; and whether the command line gives the
// satellites in view and a motorised dish's figures.
function satelliteTables(module) {
  const todayTable = commandJson(module, ['--list', '--today', '--format', 'json']);
  const old = commandJson(module, ['--list', '--format', 'json']);
  const todays = todayTable.error || !Array.isArray(todayTable.satellites) ? [] : todayTable.satellites.map(s => ({
    position: Number(s.position), name: textOf(s.name), known: textOf(s.known_for), region: textOf(s.region),
    listed: textOf(s.sources).split(';').filter(Boolean).length,
  }));
  const listed = old.error ? [] : old.map(s => ({ position: Number(s.position), name: s.name, known: '', region: textOf(s.countries) }));
  const asks = args => !commandJson(module, ['--site', '2.35,48.85', ...args, '--format', 'json']).error;
  return { todays, listed, date: todayTable.table_date ?? null, visible: asks(['--visible']), motor: asks(['--satellite', '19.2', '--motor']),
    second: asks(['--satellite', '19.2', '--second', '13']), dish: asks(['--satellite', '19.2', '--dish', '80']),
  };
}

// The view's way out and in: which one shows, kept between visits.
function startSwitch(view, main, showPointing) {
  const toProgram = () => choose('program');
  const choose = which => {
    localStorage.setItem(storedView, which);
    const pointing = which === 'pointing';
    view.hidden = !pointing;
    main.inert = pointing;
    document.body.dataset.view = which;
    if (pointing) showPointing();
    else window.orbical.terminal.focus();
  };
  return { choose, toProgram };
}

export function startPointingView(module) {
  const main = document.querySelector('main');
  const view = element('section', { id: 'pointing', 'aria-label': 'Pointage', hidden: '' });
  const announcer = element('div', { class: 'off-screen', 'aria-live': 'polite', id: 'pointing-announce' });
  const programButton = element('button', { type: 'button', class: 'to-program' }, 'Programme');
  viewButtons = element('div', { class: 'views' }, programButton);
  viewButtons.append(...waitingButtons.splice(0));

  const input = (id, label) => {
    const field = element('input', { id, inputmode: 'decimal', autocomplete: 'off', spellcheck: 'false', enterkeyhint: 'next' });
    return [field, element('label', { for: id }, label)];
  };
  const [latitudeInput, latitudeLabel] = input('pointing-latitude', 'Latitude');
  const [longitudeInput, longitudeLabel] = input('pointing-longitude', 'Longitude');
  const hereButton = element('button', { type: 'button', class: 'here' }, 'Ma position');
  const fixLine = element('p', { class: 'fix', role: 'status' });
  const siteWordsLine = element('p', { class: 'site-words', 'aria-live': 'polite' });
  const satelliteInput = element('input', { id: 'pointing-satellite', type: 'search', autocomplete: 'off', spellcheck: 'false', enterkeyhint: 'done' });
  const satelliteWords = element('p', { class: 'satellite-words' });
  const choices = element('div', { class: 'choices', role: 'list', 'aria-label': 'Satellites' });
  const notice = element('p', { class: 'error below', hidden: '' });
  const offsetInput = element('input', { id: 'pointing-offset', inputmode: 'decimal', autocomplete: 'off', size: 4 });
  // What the folds ask for: the dish's diameter for the sweep, a second satellite for a second LNB.
  const dishInput = element('input', { id: 'pointing-dish', inputmode: 'numeric', autocomplete: 'off', size: 4, placeholder: '60' });
  const secondInput = element('input', { id: 'pointing-second', type: 'search', autocomplete: 'off', size: 8 });
  const result = element('div', { class: 'result' });
  const marks = pointers(announcer);
  const holdNote = element('p', { class: 'hold' }, holdLine);
  const sensor = watchSensor(value => {
    reading = value;
    showReading();
  });
  const summary = element('p', { class: 'summary' });
  const guide = element('div', { class: 'guide', hidden: '' }, summary, marks.compass, marks.level, holdNote, sensor.button, sensor.line);

  view.append(
    element('div', { class: 'pointing-scroll' },
      viewButtons,
      element('fieldset', { class: 'site' }, element('legend', {}, 'Lieu de l\u2019antenne'),
        element('div', { class: 'coordinates' },
          element('div', {}, latitudeLabel, latitudeInput), element('div', {}, longitudeLabel, longitudeInput), hereButton),
        siteWordsLine, fixLine),
      element('fieldset', { class: 'satellite' }, element('legend', {}, element('label', { for: 'pointing-satellite' }, 'Satellite')), satelliteInput, satelliteWords, notice, choices),
      result),
    guide, announcer);
  document.body.append(view);

  const kept = JSON.parse(localStorage.getItem(stored) ?? '{}');
  latitudeInput.value = kept.latitude ?? '';
  longitudeInput.value = kept.longitude ?? '';
  satelliteInput.value = kept.satellite ?? '';
  dishInput.value = kept.dish ?? '';
  secondInput.value = kept.second ?? '';
  offsetInput.value = localStorage.getItem(storedOffset) ?? '';
  const keep = () => localStorage.setItem(stored, JSON.stringify(
    { latitude: latitudeInput.value, longitude: longitudeInput.value, satellite: satelliteInput.value,
      dish: dishInput.value, second: secondInput.value }));

  const tables = satelliteTables(module);
  let reading = null;
  let shownFigures = null;

  // The site typed: { latitude, longitude } or null, and its words or its refusal.
  function readSite() {
    const latitude = parseCoordinate(latitudeInput.value, 'latitude');
    const longitude = parseCoordinate(longitudeInput.value, 'longitude');
    latitudeInput.setAttribute('aria-invalid', String(Boolean(latitude?.error)));
    longitudeInput.setAttribute('aria-invalid', String(Boolean(longitude?.error)));
    const error = latitude?.error ?? longitude?.error;
    if (error) return { error };
    if (!latitude || !longitude) return null;
    return { latitude: latitude.value, longitude: longitude.value };
  }

  // The figures of the site toward one position; the values go as typed (shortest texts).
  const figuresFor = (site, position) => figuresOf(module, {
    longitude: String(site.longitude), latitude: String(site.latitude), satellite: String(position),
    date: today(), offset: offsetInput.value.trim().replace(',', '.'), more: moreArguments(),
  });
  // A dish or a second satellite given, as the command line takes them; a fold's field that
  // is not yet a value asks for nothing.
  function moreArguments() {
    const more = tables.motor ? ['--motor'] : [];
    const dish = dishInput.value.trim();
    if (tables.dish && /^\d+$/.test(dish)) more.push('--dish', dish);
    const second = secondInput.value.trim();
    const position = parsePosition(second);
    if (tables.second && second !== '' && !position?.error) more.push('--second', position ? String(position.value) : second);
    return more;
  }

  // The satellites of a table above the horizon at the site, those known for something first,
  // the most widely listed of them (by the table's sources) before the others, then the
  // highest; worked out once for a site, not at each key.
  let seen = { key: null, list: [] };
  function visible(site, table) {
    const key = `${site.latitude},${site.longitude}`;
    if (seen.key !== key) {
      const inView = tables.visible && table === tables.todays
        ? inViewToday(site) : table.map(s => ({ ...s, figures: figuresFor(site, s.position) }));
      const list = inView.filter(s => !s.figures.error && !s.figures.below_horizon)
        .sort((a, b) => (b.known ? 1 : 0) - (a.known ? 1 : 0) || (b.listed ?? 0) - (a.listed ?? 0) ||
          b.figures.elevation - a.figures.elevation);
      seen = { key, list };
    }
    return seen.list;
  }

  // Today's satellites in view at the site, in one question, with what they are known for.
  function inViewToday(site) {
    const answer = commandJson(module, ['--site', `${site.longitude},${site.latitude}`, '--visible', '--format', 'json']);
    if (answer.error || !Array.isArray(answer.satellites)) return [];
    return answer.satellites.map(s => ({
      ...(tables.todays.find(t => t.position === Number(s.position)) ?? { name: textOf(s.name), known: '', region: '' }),
      position: Number(s.position), figures: { elevation: s.elevation, azimuth: s.azimuth },
    }));
  }

  // The satellite typed: a position, or a name, a package or a position to look up.
  function readSatellite(site) {
    const text = satelliteInput.value;
    const position = parsePosition(text);
    if (position?.error) return { error: position.error };
    const all = [...tables.todays, ...tables.listed];
    const named = s => all.find(t => t.position === s) ?? null;
    if (position) return { position: position.value, name: named(position.value)?.name ?? '' };
    // Every word found in its name, what it is known for or its region, or a word that is its
    // position ("astra 19,2", "hot bird", "canal réunion").
    const words = text.trim().split(/\s+/).filter(Boolean);
    if (words.length === 0) return null;
    const matches = (s, word) => parsePosition(word)?.value === s.position ||
      [s.name, s.known, s.region].some(w => normalised(w).includes(normalised(word)));
    const inName = s => words.every(word => parsePosition(word)?.value === s.position || normalised(s.name).includes(normalised(word)));
    const anywhere = s => words.every(word => matches(s, word)) ||
      [s.name, s.known, s.region].some(w => normalised(w).includes(normalised(text)));
    // Those named so before those that only mention it; one per position, today's first.
    const byName = all.filter(inName);
    const found = (byName.length ? byName : all.filter(anywhere))
      .filter((s, i, list) => list.findIndex(t => t.position === s.position) === i);
    if (found.length === 0) return { error: `Aucun satellite ne répond à « ${text.trim()} ».`, candidates: [] };
    if (found.length === 1 || new Set(found.map(s => s.position)).size === 1) return { position: found[0].position, name: found[0].name };
    return { candidates: found };
  }

  // The first few, and a button for the rest.
  const fewChoices = 8;
  let allChoices = false;
  function choiceButtons(list) {
    const more = allChoices ? [] : list.slice(fewChoices);
    const moreButton = element('button', { type: 'button', class: 'more' }, `Voir les ${more.length} autres`);
    moreButton.addEventListener('click', () => {
      allChoices = true;
      choiceButtons(list);
    });
    choices.replaceChildren(...(more.length ? list.slice(0, fewChoices) : list).map(s => {
      const b = element('button', { type: 'button', role: 'listitem', class: 'choice', 'data-position': String(s.position) },
        element('span', { class: 'where' }, positionWords(s.position)), ' ', s.name,
        ...(s.known ? [element('small', {}, s.known)] : []),
        ...(s.figures ? [element('small', {}, `élévation ${degrees(s.figures.elevation)}`)] : []));
      b.addEventListener('click', () => {
        satelliteInput.value = String(s.position);
        keep();
        render();
      });
      return b;
    }), ...(more.length ? [moreButton] : []));
  }

  function render() {
    const site = readSite();
    shownFigures = null;
    if (site?.error) {
      siteWordsLine.textContent = site.error;
      siteWordsLine.classList.add('error');
    } else {
      siteWordsLine.classList.remove('error');
      siteWordsLine.textContent = site ? siteWords(site.latitude, site.longitude) : 'Tapez la latitude et la longitude, ou touchez « Ma position ».';
    }
    const ready = site && !site.error;
    const satellite = readSatellite(site);
    const shown = ready ? visible(site, tables.todays.length ? tables.todays : tables.listed) : [];
    satelliteWords.classList.toggle('error', Boolean(satellite?.error));
    if (satellite?.error) satelliteWords.textContent = satellite.error;
    else if (satellite?.position !== undefined) satelliteWords.textContent = `${positionWords(satellite.position)}${satellite.name ? ' : ' + satellite.name : ''}`;
    else if (satellite?.candidates) satelliteWords.textContent = 'Plusieurs satellites répondent : touchez le vôtre.';
    else if (ready && shown.length === 0) satelliteWords.textContent = 'Aucun satellite de la liste n\u2019est visible ici : tapez sa position (156 E, 119 O).';
    else satelliteWords.textContent = 'Un nom, un bouquet ou une position (19,2 E, 5 O, −101).';
    const below = ready && satellite?.position !== undefined ? figuresFor(site, satellite.position) : null;
    if (satellite?.candidates) choiceButtons(ready ? satellite.candidates.filter(c => shown.some(s => s.position === c.position)) : satellite.candidates);
    else if (satellite?.position === undefined || below?.below_horizon) choiceButtons(shown);
    else choiceButtons([]);

    notice.hidden = !below?.below_horizon;
    if (!ready || satellite?.position === undefined) {
      result.replaceChildren();
    } else if (below.error) {
      result.replaceChildren(element('p', { class: 'error' }, below.error));
    } else if (below.below_horizon) {
      notice.textContent = `Le satellite ${positionWords(satellite.position)} est sous l\u2019horizon ici : ` +
        `pas de pointage possible. ${shown.length ? 'Ceux que vous voyez :' : 'Aucun satellite de la liste n\u2019est visible ici.'}`;
      result.replaceChildren();
    } else {
      shownFigures = below;
      const fields = {
        ...(tables.dish ? { dish: [element('label', { for: dishInput.id }, 'Diamètre de l\u2019antenne (cm)'), dishInput] } : {}),
        ...(tables.second ? { second: [element('label', { for: secondInput.id }, 'Deuxième satellite'), secondInput] } : {}),
      };
      // The folds stay as the person left them when the figures are drawn again.
      const open = new Set([...result.querySelectorAll('details[open]')].map(d => d.dataset.fold));
      result.replaceChildren(figureList(below, today(), offsetInput), ...folds(below, fields, open));
    }
    latest = {
      site: ready ? { ...site, words: siteWords(site.latitude, site.longitude) } : null,
      satellite: satellite?.position !== undefined ? { position: satellite.position, name: satellite.name } : null,
      figures: shownFigures,
    };
    for (const listener of listeners) listener(latest);
    showReading();
  }

  // The guide, kept in view beside the figures: the three that aim the dish, and the compass
  // and the level while a sensor reads.
  function showReading() {
    marks.show(shownFigures, correctedReading(reading, latest?.site));
    guide.hidden = shownFigures === null;
    holdNote.hidden = reading === null;
    if (shownFigures) {
      const f = shownFigures;
      summary.textContent = `Azimut ${degrees(f.azimuth)} · Élévation ${degrees(f.elevation)} · ` +
        `LNB ${f.skew >= 0 ? '↻' : '↺'} ${degrees(Math.abs(f.skew))}`;
    }
  }

  // A pair pasted or typed in either field fills both.
  for (const field of [latitudeInput, longitudeInput]) {
    field.addEventListener('input', () => {
      const pair = /;|,\s|\.\d*,|\s\d/.test(field.value.trim()) ? splitPair(field.value) : null;
      if (pair && parseCoordinate(pair.latitude, 'latitude')?.value !== undefined &&
          parseCoordinate(pair.longitude, 'longitude')?.value !== undefined) {
        latitudeInput.value = pair.latitude.trim();
        longitudeInput.value = pair.longitude.trim();
      }
      keep();
      render();
    });
  }
  satelliteInput.addEventListener('input', () => {
    allChoices = false;
    keep();
    render();
  });
  offsetInput.addEventListener('input', () => {
    localStorage.setItem(storedOffset, offsetInput.value);
    render();
    offsetInput.focus();
  });
  for (const field of [dishInput, secondInput]) {
    field.addEventListener('input', () => {
      keep();
      render();
      field.focus();
    });
  }

  hereButton.addEventListener('click', () => {
    fixLine.textContent = 'Recherche de la position du téléphone…';
    if (!window.isSecureContext || !navigator.geolocation) {
      fixLine.textContent = 'La position du téléphone demande une page servie en HTTPS.';
      return;
    }
    navigator.geolocation.getCurrentPosition(position => {
      const { latitude, longitude, accuracy } = position.coords;
      latitudeInput.value = String(Math.round(latitude * 1e5) / 1e5);
      longitudeInput.value = String(Math.round(longitude * 1e5) / 1e5);
      fixLine.textContent = `Position du téléphone, à ${Math.round(accuracy)} m près.`;
      keep();
      render();
    }, error => {
      fixLine.textContent = error.code === 1 ? 'Position refusée : autorisez la localisation de cette page pour vous en servir.'
        : 'Position indisponible : tapez la latitude et la longitude.';
    }, { enableHighAccuracy: true, timeout: fixTimeout, maximumAge: 0 });
  });

  window.addEventListener(correctionChanged, showReading);  // set true by the sun in the sky view

  const pointage = document.getElementById('to-pointing');
  const { choose } = startSwitch(view, main, render);
  programButton.addEventListener('click', () => choose('program'));
  pointage.addEventListener('click', () => choose('pointing'));
  pointage.hidden = false;
  // An upright phone opens on the view, a desktop or a phone held sideways on the program;
  // then the person's last choice.
  const upright = matchMedia('(pointer: coarse) and (orientation: portrait)').matches;
  choose(localStorage.getItem(storedView) ?? (upright ? 'pointing' : 'program'));
  render();

  return {
    // Opens the view on a site and satellite given as texts (the results of the program).
    point({ longitude, latitude, satellite }) {
      latitudeInput.value = latitude;
      longitudeInput.value = longitude;
      satelliteInput.value = satellite;
      keep();
      choose('pointing');
    },
  };
}

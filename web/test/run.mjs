// The page in headless Chromium, typed as a user types: node run.mjs SITE_DIR
// Every case runs in a fresh browser context (its own cache and service worker); the run
// fails when any case fails, and no case is ever skipped. Each device pixel ratio has a
// browser of its own.
import { recordAudio } from './audio_recorder.mjs';
import { launch, serve } from './browser.mjs';
import { contractCases } from './contract_cases.mjs';
import { desktopCases } from './desktop_cases.mjs';
import { onTheProgram } from './flows.mjs';
import { keyboardCases } from './keyboard_cases.mjs';
import { installCases } from './install_cases.mjs';
import { panelCases } from './panel_cases.mjs';
import { phoneCases } from './phone_cases.mjs';
import { pointingCases } from './pointing_cases.mjs';
import { positionCases } from './position_cases.mjs';
import { readerCases } from './reader_cases.mjs';
import { skyCases } from './sky_cases.mjs';

const site = process.argv[2];
if (!site) {
  console.error('usage: node run.mjs SITE_DIR');
  process.exit(2);
}

// A case: { name, ratio, options (the context's), init (a script run before the page's own),
// run(page, context) }, or with own: true a case that makes its own browser: run(url). A case
// of the program opens on it as a person does who chose "Programme" once (an upright phone
// would open on the pointing view); the pointing view's cases (view: true) start afresh.
// ORBICAL_WEB_CASES=pattern runs only the cases whose name matches, for a quick loop.
const only = process.env.ORBICAL_WEB_CASES ? new RegExp(process.env.ORBICAL_WEB_CASES) : null;
const cases = [...contractCases, ...desktopCases, ...phoneCases, ...positionCases, ...panelCases, ...pointingCases, ...keyboardCases, ...readerCases, ...installCases, ...skyCases]
  .filter(c => !only || only.test(c.name));

async function inContext(browser, c, url) {
  const context = await browser.newContext(c.options);
  await context.addInitScript(recordAudio);
  if (!c.view) await context.addInitScript(onTheProgram);
  if (c.init) await context.addInitScript(c.init);
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', error => problems.push(`page error: ${error.message}`));
  page.on('console', message => { if (message.type() === 'error') problems.push(`console: ${message.text()}`); });
  try {
    await page.goto(url);
    await c.run(page, context);
    if (problems.length) throw new Error(problems.join('\n'));
  } finally {
    await context.close();
  }
}

const server = await serve(site, { sources: true });
const browsers = new Map();
let failed = 0;
for (const c of cases) {
  const started = Date.now();
  try {
    if (c.own) {
      await c.run(server.url);
    } else {
      const ratio = c.ratio ?? 1;
      if (!browsers.has(ratio)) browsers.set(ratio, await launch(ratio));
      await inContext(browsers.get(ratio), c, server.url);
    }
    console.log(`ok    ${c.name} (${Date.now() - started} ms)`);
  } catch (error) {
    failed++;
    console.log(`FAIL  ${c.name}\n${error.message}`);
  }
}
for (const browser of browsers.values()) await browser.close();
server.close();
console.log(`web: ${cases.length - failed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);

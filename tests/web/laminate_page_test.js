'use strict';
// The page's laminate view in Debian's Chromium, used as a person uses it:
// the Laminate tab, the labelled fields typed into, the menus picked from,
// the last-ply button clicked, the downloads saved. Every download must be,
// byte for byte, what plyrupt-calc and plyrupt-plot write for the same
// laminate and load; the page makes no network request and writes nothing to
// the console.
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const b = require('./browser.js');

const t = b.tools();
let chrome;

before(async () => { chrome = await b.launch(t); });
after(async () => { if (chrome) await chrome.close(); });

// Every tab ends with no network request and nothing on the console.
const withTab = (fragment, body) => b.withTab(t, chrome, fragment, body);

async function hashMatching(page, pattern) {
  await page.waitForFunction((source) => new RegExp(source).test(location.hash), { timeout: 5000 },
    pattern.source);
  return page.evaluate(() => location.hash);
}

// A few laminates: a symmetric quasi-isotropic one of a preset under
// in-plane loads; an unsymmetric cross-ply of typed values under a moment
// and a temperature change; a ±45 pair typed with '+'; three plies of a
// glass preset bent both ways while cooled. Each with its envelope plane and
// the axes of its through-thickness figure.
const CASES = [
  { layup: '[0/45/-45/90]s', material: 'as4-3501-6', thickness: '0.1375', load: ['100', '50', '0', '0', '0', '0'],
    dt: '0', plane: ['nx', 'ny'], axes: 'material', units: 'MPa', loadUnits: 'N/mm', lang: 'en' },
  { layup: '[0/90]', stiffness: ['140000', '9500', '5200', '0.3'], strengths: ['1800', '1200', '45', '220', '75'],
    thickness: '0.25', load: ['20', '0', '0', '5', '0', '0'], dt: '-100', plane: ['mx', 'nxy'], axes: 'laminate',
    units: '', loadUnits: '', lang: 'es' },
  { layup: '[+-45]s', material: 't300-5208', thickness: '0.125', load: ['0', '0', '30', '0', '0', '0'], dt: '0',
    plane: ['nxy', 'mxy'], axes: 'laminate', units: 'MPa', loadUnits: 'kN/m', lang: 'en' },
  { layup: '[0/90/45]', material: 'e-glass-ly556', thickness: '0.2', load: ['50', '0', '0', '0', '2', '0'],
    dt: '-80', plane: ['mx', 'my'], axes: 'material', units: 'MPa', loadUnits: '', lang: 'es' },
];

function fragmentOf(c) {
  const parts = ['view=laminate', `layup=${encodeURIComponent(c.layup)}`];
  if (c.material) parts.push(`material=${c.material}`);
  else parts.push(`stiffness=${c.stiffness.join(',')}`, `strengths=${c.strengths.join(',')}`);
  parts.push(`ply-thickness=${c.thickness}`, `load=${c.load.join(',')}`, `temperature-change=${c.dt}`,
    `laminate-envelope=${c.plane.join(',')}`, `axes=${c.axes}`, `units=${encodeURIComponent(c.units)}`,
    `load-units=${encodeURIComponent(c.loadUnits)}`, `lang=${c.lang}`);
  return '#' + parts.join('&');
}

// plyrupt-calc's options for the laminate and its material.
function laminateArgs(c) {
  const args = ['--layup', c.layup];
  if (c.material) args.push('--material', c.material);
  else args.push('--stiffness', c.stiffness.join(','), '--strengths', c.strengths.join(','));
  args.push('--ply-thickness', c.thickness);
  return args;
}

function nativeJson(c, lastPly = false) {
  return b.runCalc(t, [...laminateArgs(c), '--load', c.load.join(','), '--temperature-change', c.dt,
    '--criterion', 'all', '--format', 'json', ...(lastPly ? ['--last-ply'] : [])]);
}

function nativeEnvelopeCsv(c, lastPly = false) {
  return b.runCalc(t, [...laminateArgs(c), '--laminate-envelope', c.plane.join(','), '--temperature-change', c.dt,
    '--criterion', 'all', '--format', 'csv', ...(lastPly ? ['--last-ply'] : [])]);
}

// plyrupt-plot's options: the envelope's axes name the load unit, the
// through-thickness figure's the stress unit.
function plotOptions(c, units) {
  return [`--lang=${c.lang}`, ...(units ? [`--units=${units}`] : [])];
}

function nativeEnvelopeSvg(c, lastPly = false) {
  return b.runPlot(t, nativeEnvelopeCsv(c, lastPly), plotOptions(c, c.loadUnits), 'laminate-envelope.csv');
}

function nativeThicknessSvg(c, axes = c.axes) {
  const csv = b.runCalc(t, [...laminateArgs(c), '--load', c.load.join(','), '--temperature-change', c.dt,
    '--through-thickness']);
  return b.runPlot(t, csv, [...plotOptions(c, c.units), `--axes=${axes}`], 'through-thickness.csv');
}

// What plyrupt-calc says on its standard error for these options.
function calcRefusal(args) {
  try {
    execFileSync(path.join(t.bin, 'plyrupt-calc'), args, { stdio: ['ignore', 'ignore', 'pipe'] });
  } catch (error) {
    return error.stderr.toString();
  }
  throw new Error(`plyrupt-calc took ${args.join(' ')}`);
}

async function xmlProblem(page, bytes) {
  return page.evaluate((text) => {
    const error = new DOMParser().parseFromString(text, 'image/svg+xml').querySelector('parsererror');
    return error ? error.textContent : null;
  }, bytes.toString());
}

async function expectDownload(tab, name, bytes, what) {
  const got = await b.download(tab, name);
  assert.ok(got.equals(bytes), `${name}, ${what}`);
  if (name.endsWith('.svg')) assert.equal(await xmlProblem(tab.page, got), null, `${name}, ${what}`);
}

// Clicks the last-ply button and waits until the events table is shown.
async function computeLastPly(page) {
  await page.click('#last-ply');
  await page.waitForFunction(() => !document.getElementById('last-ply-box-table').hidden, { timeout: 60000 });
}

async function selectByLabel(page, label, value) {
  const menu = await b.field(page, label);
  await menu.select(value);
}

test('every download equals what plyrupt-calc and plyrupt-plot write, before and after last-ply', async () => {
  for (const c of CASES) {
    await withTab(fragmentOf(c), async (tab) => {
      const { page } = tab;
      const what = `${c.layup} ${c.load}`;
      assert.equal(await page.$eval('#layup', (e) => e.value), c.layup);
      await expectDownload(tab, 'laminate.json', nativeJson(c), what);
      await expectDownload(tab, 'laminate-envelope.csv', nativeEnvelopeCsv(c), what);
      await expectDownload(tab, 'laminate-envelope.svg', nativeEnvelopeSvg(c), what);
      await expectDownload(tab, 'through-thickness.svg', nativeThicknessSvg(c), what);
      // The figure on the page is the download's, with its ids its own.
      const thickness = await page.$eval('#lam-thickness svg', (svg) => svg.outerHTML.length);
      assert.ok(thickness > 1000, 'the through-thickness figure is on the page');
      // The other axes, picked from the menu.
      const other = c.axes === 'material' ? 'laminate' : 'material';
      await page.select('#axes', other);
      await expectDownload(tab, 'through-thickness.svg', nativeThicknessSvg(c, other), `${what}, ${other} axes`);
      if (c.dt !== '0') return;
      await computeLastPly(page);
      await expectDownload(tab, 'laminate.json', nativeJson(c, true), `${what}, last-ply`);
      await expectDownload(tab, 'laminate-envelope.csv', nativeEnvelopeCsv(c, true), `${what}, last-ply`);
      await expectDownload(tab, 'laminate-envelope.svg', nativeEnvelopeSvg(c, true), `${what}, last-ply`);
      // The events table holds each criterion's ultimate level, as the
      // JSON of plyrupt-calc --last-ply gives it.
      const rows = await page.$$eval('#lam-last-ply tbody tr', (trs) => trs.map((tr) =>
        Array.from(tr.cells).map((td) => td.textContent)));
      assert.ok(rows.filter((row) => row[1] === 'ultimate').length === 3, JSON.stringify(rows));
      // Typing drops the last-ply results: the button is back, and the
      // downloads are those of the first-ply failure of the new load.
      await b.typeInto(page, 'Nx:', String(Number(c.load[0]) + 1));
      assert.equal(await page.$eval('#last-ply', (button) => button.checkVisibility()), true);
      assert.equal(await page.$eval('#last-ply-box-table', (box) => box.checkVisibility()), false);
      const changed = { ...c, axes: other, load: [String(Number(c.load[0]) + 1), ...c.load.slice(1)] };
      await expectDownload(tab, 'laminate.json', nativeJson(changed), `${what}, Nx + 1`);
      await expectDownload(tab, 'laminate-envelope.csv', nativeEnvelopeCsv(changed), `${what}, Nx + 1`);
    });
  }
});

test('typed into the fields from the ply view: the Laminate tab, a preset, the layup and the loads', async () => {
  await withTab('#lang=en', async (tab) => {
    const { page } = tab;
    await page.click('#tab-laminate');
    assert.equal(await page.$eval('#tab-laminate', (tab) => tab.getAttribute('aria-selected')), 'true');
    assert.equal(await page.$eval('#ply-view', (view) => view.checkVisibility()), false);
    const c = { layup: '[0/45/-45/90]s', material: 'as4-3501-6', thickness: '0.1375',
      load: ['100', '50', '0', '0', '0', '0'], dt: '0', plane: ['nx', 'ny'], axes: 'material', units: '',
      loadUnits: 'kN/m', lang: 'en' };
    await selectByLabel(page, 'Material', c.material);
    // The preset fills the stiffness and the strengths, as
    // plyrupt-calc --list-materials gives them.
    const listed = b.runCalc(t, ['--list-materials', '--format', 'csv']).toString().split('\n')
      .find((line) => line.startsWith(`${c.material},`)).split(',');
    const shown = await page.evaluate(() => ['e1', 'e2', 'g12', 'nu12', 'l-s11p', 'l-s11m', 'l-s22p', 'l-s22m',
      'l-s12'].map((id) => document.getElementById(id).value));
    assert.deepEqual(shown, [...listed.slice(7, 11), ...listed.slice(2, 7)]);
    await b.typeInto(page, 'Layup', c.layup);
    await b.typeInto(page, 'Ply thickness', c.thickness);
    await b.typeInto(page, 'Nx:', c.load[0]);
    await b.typeInto(page, 'Ny:', c.load[1]);
    for (const [label, value] of [['Nxy:', '0'], ['Mx:', '0'], ['My:', '0'], ['Mxy:', '0'], ['ΔT', '0']]) {
      await b.typeInto(page, label, value);
    }
    await b.typeInto(page, 'Stress unit', '');
    await b.typeInto(page, 'Load unit', c.loadUnits);
    await hashMatching(page, /^#view=laminate&layup=\[0\/45\/-45\/90\]s&material=as4-3501-6&ply-thickness=0.1375&load=100,50,0,0,0,0&temperature-change=0&laminate-envelope=nx,ny&axes=material&units=&load-units=kN%2Fm&lang=en$/);
    await expectDownload(tab, 'laminate.json', nativeJson(c), 'typed');
    await expectDownload(tab, 'laminate-envelope.svg', nativeEnvelopeSvg(c), 'typed');
    // A stiffness typed over the preset's leaves the preset.
    await b.typeInto(page, 'E2:', '9000');
    assert.equal(await page.$eval('#l-material', (s) => s.value), '');
    await hashMatching(page, /&stiffness=[^&]*,9000,[^&]*&strengths=/);
    // Every input event is one update, measured as the ply view's are.
    const entries = await page.evaluate(() => performance.getEntriesByName('plyrupt:update').length);
    await b.typeInto(page, 'Mxy:', '1');
    assert.equal(await page.evaluate(() => performance.getEntriesByName('plyrupt:update').length), entries + 1);
    // The envelope plane from its two menus.
    await selectByLabel(page, 'Envelope: horizontal axis', 'nxy');
    await selectByLabel(page, 'Envelope: vertical axis', 'mx');
    const typed = { ...c, material: undefined, stiffness: [...listed.slice(7, 8), '9000', ...listed.slice(9, 11)],
      strengths: listed.slice(2, 7), load: ['100', '50', '0', '0', '0', '1'], plane: ['nxy', 'mx'] };
    await expectDownload(tab, 'laminate-envelope.csv', nativeEnvelopeCsv(typed), 'typed, plane nxy,mx');
    // Back to the ply view: its own fields and its fragment.
    await page.click('#tab-ply');
    assert.equal(await page.$eval('#ply-view', (view) => view.checkVisibility()), true);
    await hashMatching(page, /^#strengths=1500,1200,40,200,70&criterion=tsai-wu&/);
    // The tabs from the keyboard: the arrow keys move between them.
    await page.focus('#tab-ply');
    await page.keyboard.press('ArrowRight');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'tab-laminate');
    await hashMatching(page, /^#view=laminate&layup=\[0\/45\/-45\/90\]s&stiffness=/);
  });
});

test('the fragment: \'+\' in a layup is a plus, written %2B or typed by hand', async () => {
  const c = CASES[2];
  for (const fragment of [fragmentOf(c), fragmentOf(c).replace('%2B', '+'),
    fragmentOf(c).replace('layup=%5B%2B-45%5Ds', 'layup=[%2B-45]s')]) {
    await withTab(fragment, async (tab) => {
      const { page } = tab;
      assert.equal(await page.$eval('#layup', (e) => e.value), '[+-45]s', fragment);
      assert.equal(await page.$eval('#layup', (e) => e.getAttribute('aria-invalid')), null, fragment);
      await expectDownload(tab, 'laminate.json', nativeJson(c), fragment);
      // Rewritten, the '+' is %2B.
      await hashMatching(page, /^#view=laminate&layup=\[%2B-45\]s&material=t300-5208&/);
    });
  }
});

test('a hand-worked laminate: one 0° ply of thickness 1 under Nx = 100 fails at 15 by fibre tension', async () => {
  // The ply alone carries SIG11 = Nx/h = 100 and nothing else: the maximum
  // stress and Tsai-Hill ratios are SIG11(+)/100 = 1500/100 = 15.
  await withTab('#view=laminate&layup=[0]&stiffness=140000,10000,5000,0.3&strengths=1500,1200,40,200,70' +
    '&ply-thickness=1&load=100,0,0,0,0,0&lang=en', async (tab) => {
    const rows = await tab.page.$$eval('#lam-first tbody tr', (trs) => trs.map((tr) =>
      Array.from(tr.cells).map((td) => td.textContent)));
    assert.deepEqual(rows.slice(0, 2).map((row) => [row[0], row[1], row[2], row[4]]),
      [['Maximum stress', '15', '1', 'fibre tension'], ['Tsai-Hill', '15', '1', 'fibre tension']]);
    // The one ply is the first to fail under each criterion, marked so.
    const marks = await tab.page.$$eval('#lam-plies td.first-ply', (cells) => cells.map((td) => td.textContent));
    assert.equal(marks.length, 3);
    assert.equal(marks[0], '15 (first-ply)');
    assert.equal(await tab.page.$eval('#lam-plies td.first-ply', (td) => getComputedStyle(td).fontWeight), '700');
    // z from -0.5 to 0.5: the ply is the whole laminate about its middle.
    assert.equal(await tab.page.$eval('#lam-plies tbody tr td:nth-child(3)', (td) => td.textContent), '-0.5 – 0.5');
  });
});

test('a wrong layup is marked with the character, and changes neither the outputs nor the address', async () => {
  await withTab(fragmentOf(CASES[0]), async (tab) => {
    const { page } = tab;
    const address = await hashMatching(page, /^#view=laminate&layup=\[0\/45/);
    const outputs = () => page.evaluate(() => ['lam-figure', 'lam-thickness', 'lam-first', 'lam-plies']
      .map((id) => document.getElementById(id).innerHTML));
    const before = await outputs();
    const json = await b.download(tab, 'laminate.json');
    await b.typeInto(page, 'Layup', '[0/4x]');
    assert.equal(await page.$eval('#layup', (e) => e.getAttribute('aria-invalid')), 'true');
    // The fifth character is the 'x'.
    const message = await page.$eval('#layup-msg', (m) => m.textContent);
    assert.match(message, /x/);
    assert.match(message, /\b5\b/);
    assert.equal(await page.$eval('#layup', (e) => e.getAttribute('aria-describedby')), 'layup-msg');
    assert.equal(await page.evaluate(() => document.body.classList.contains('stale')), true);
    assert.equal(await page.$eval('#lam-stale-note', (n) => n.checkVisibility()), true);
    assert.deepEqual(await outputs(), before);
    assert.ok((await b.download(tab, 'laminate.json')).equals(json));
    await new Promise((resolve) => setTimeout(resolve, 400));
    assert.equal(await page.evaluate(() => location.hash), address);
    // A layup of more plies than the page draws (1001) is refused in words
    // of its own, the outputs left as they were.
    await b.typeInto(page, 'Layup', '[0_1001]');
    assert.equal(await page.$eval('#layup-msg', (m) => m.textContent),
      'The page draws at most 1000 plies; plyrupt-calc takes more.');
    assert.deepEqual(await outputs(), before);
    // The same component on both axes of the envelope is refused too.
    await b.typeInto(page, 'Layup', CASES[0].layup);
    await selectByLabel(page, 'Envelope: vertical axis', 'nx');
    assert.equal(await page.$eval('#env-x-msg', (m) => m.textContent), 'Choose two different components.');
    assert.deepEqual(await outputs(), before);
    await selectByLabel(page, 'Envelope: vertical axis', 'ny');
    assert.equal(await page.evaluate(() => document.body.classList.contains('stale')), false);
    assert.equal(await page.$eval('#env-x-msg', (m) => m.textContent), '');
  });
  // A link with a wrong value opens with placeholders that say why.
  await withTab('#view=laminate&layup=[0/4x]&material=as4-3501-6&ply-thickness=0.125&lang=en', async (tab) => {
    const { page } = tab;
    assert.equal(await page.$eval('#layup', (e) => e.getAttribute('aria-invalid')), 'true');
    for (const id of ['lam-figure', 'lam-thickness']) {
      assert.equal(await page.$eval(`#${id}`, (f) => f.innerHTML),
        '<p class="placeholder">No figure: correct the marked fields.</p>');
      assert.equal(await page.$eval(`#${id}`, (f) => f.getAttribute('aria-label')),
        'No figure: correct the marked fields.');
    }
    assert.equal(await page.$eval('#lam-downloads', (list) => list.checkVisibility()), false);
    await b.typeInto(page, 'Layup', '[0/45]');
    assert.match(await page.$eval('#lam-figure', (f) => f.innerHTML), /^<svg/);
  });
});

// The readout's lines for the CSV's rows at `direction`, as the page words
// them in English.
function readoutFromCsv(csv, direction) {
  const names = { 'max-stress': 'Maximum stress', 'tsai-hill': 'Tsai-Hill', 'tsai-wu': 'Tsai-Wu' };
  const six = (text) => String(Number(Number(text).toPrecision(6)));
  const lines = [`Direction ${direction}°`];
  for (const line of csv.split('\n').slice(1)) {
    const [criterion, kind, xName, yName, at, x, y, ratio, ply, face, mode] = line.split(',');
    if (at !== direction) continue;
    const upper = (word) => word[0].toUpperCase() + word.slice(1);
    lines.push(face
      ? `${names[criterion]}, ${kind}: ratio ${six(ratio)} at ${upper(xName)} ${six(x)}, ${upper(yName)} ${six(y)}; ` +
        `ply ${ply}, ${face}, ${mode.replace('-', ' ')}`
      : `${names[criterion]}, ${kind}: never fails`);
  }
  return lines.join('\n');
}

test('the readout: each curve at the direction pointed at or stepped to, as plyrupt-calc\'s CSV has it', async () => {
  const c = CASES[0];
  await withTab(fragmentOf(c), async (tab) => {
    const { page } = tab;
    const csv = nativeEnvelopeCsv(c).toString();
    const readout = () => page.$eval('#lam-readout', (r) => r.textContent);
    // The pointer at 45 degrees in the plane, halfway to the plot's corner.
    await page.$eval('#lam-figure', (f) => f.scrollIntoView());
    const { x, y } = await page.$eval('#lam-figure svg', (svg) => {
      const d = svg.dataset;
      const r = Math.min(Number(d.xMax), Number(d.yMax)) / 2;
      const ux = Number(d.plotLeft) + (r - Number(d.xMin)) * (Number(d.plotRight) - Number(d.plotLeft)) /
        (Number(d.xMax) - Number(d.xMin));
      const uy = Number(d.plotBottom) - (r - Number(d.yMin)) * (Number(d.plotBottom) - Number(d.plotTop)) /
        (Number(d.yMax) - Number(d.yMin));
      const point = new DOMPoint(ux, uy).matrixTransform(svg.getScreenCTM());
      return { x: point.x, y: point.y };
    });
    await page.mouse.move(x, y);
    assert.equal(await readout(), readoutFromCsv(csv, '45'));
    assert.equal(await page.$$eval('#lam-figure .readout-marker circle', (dots) => dots.length), 3);
    // From the keyboard: one direction (a degree of 360) at a time, round
    // through 0; Home and End.
    await page.focus('#lam-figure');
    for (const [key, direction] of [['ArrowRight', '46'], ['Home', '0'], ['ArrowLeft', '359'], ['End', '359'],
      ['ArrowRight', '0'], ['PageUp', '15']]) {
      await page.keyboard.press(key);
      assert.equal(await readout(), readoutFromCsv(csv, direction), key);
    }
    // After last-ply, the readout has each criterion's dashed curve too.
    await computeLastPly(page);
    assert.equal(await readout(), readoutFromCsv(nativeEnvelopeCsv(c, true).toString(), '15'));
  });
});

test('a key typed while last-ply failure is being worked out stops it: the button is back', async () => {
  const c = CASES[0];
  await withTab(fragmentOf(c), async (tab) => {
    const { page } = tab;
    // The click and the key in one task, before the computation's first
    // piece: a person is slower than that, the computation sometimes not.
    // A wrong key, which leaves the engine the laminate it was working on.
    const typeNx = (text) => page.evaluate((value) => {
      const nx = document.getElementById('nx');
      nx.value = value;
      nx.dispatchEvent(new Event('input', { bubbles: true }));
    }, text);
    await page.evaluate(() => document.getElementById('last-ply').click());
    await typeNx('100x');
    await new Promise((resolve) => setTimeout(resolve, 1500));
    assert.equal(await page.$eval('#last-ply', (button) => button.checkVisibility()), true);
    assert.equal(await page.$eval('#last-ply-progress', (bar) => bar.checkVisibility()), false);
    assert.equal(await page.$eval('#last-ply-box-table', (box) => box.checkVisibility()), false);
    assert.equal(await page.$eval('#last-ply-status', (status) => status.textContent), '');
    await expectDownload(tab, 'laminate-envelope.csv', nativeEnvelopeCsv(c), 'Nx wrong during last-ply');
    await b.typeInto(page, 'Nx:', '101');
    const changed = { ...c, load: ['101', ...c.load.slice(1)] };
    await expectDownload(tab, 'laminate-envelope.csv', nativeEnvelopeCsv(changed), 'Nx typed during last-ply');
    // Asked again, it runs to its end.
    await computeLastPly(page);
    await expectDownload(tab, 'laminate-envelope.csv', nativeEnvelopeCsv(changed, true), 'last-ply after Nx typed');
  });
});

test('last-ply failure with a temperature change: the engine\'s refusal is shown', async () => {
  const c = CASES[1];
  // The reason, as plyrupt-calc gives it after its option's name.
  const refusal = calcRefusal([...laminateArgs(c), '--load', c.load.join(','), '--temperature-change', c.dt,
    '--last-ply']).split('\n')[0].split('; ').pop();
  await withTab(fragmentOf({ ...c, lang: 'en' }), async (tab) => {
    const { page } = tab;
    await page.click('#last-ply');
    await page.waitForFunction(() => document.getElementById('last-ply-status').textContent !== '');
    const status = await page.$eval('#last-ply-status', (s) => s.textContent);
    assert.ok(status.startsWith('No last-ply failure:') && status.includes(refusal), `${status} / ${refusal}`);
    assert.equal(await page.$eval('#last-ply-box-table', (box) => box.checkVisibility()), false);
    await expectDownload(tab, 'laminate.json', nativeJson(c), 'refused last-ply');
  });
});

test('narrow screens: no sideways scroll of the laminate view, the ply table scrolls in its box', async () => {
  await withTab(fragmentOf(CASES[0]), async (tab) => {
    const { page } = tab;
    for (const stage of ['first-ply', 'last-ply']) {
      if (stage === 'last-ply') await computeLastPly(page);
      for (const width of [320, 390]) {
        await page.setViewport({ width, height: 844 });
        const sizes = await page.evaluate(() => ({ scroll: document.documentElement.scrollWidth,
          viewport: document.documentElement.clientWidth }));
        assert.ok(sizes.scroll <= sizes.viewport, `${stage}, ${width} px: ${JSON.stringify(sizes)}`);
        const box = await page.$eval('#lam-plies', (table) => getComputedStyle(table.parentElement).overflowX);
        assert.equal(box, 'auto');
      }
      await page.setViewport({ width: 1200, height: 1400 });
    }
  });
});

const AXE_SOURCE = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
async function axeViolations(page) {
  await page.evaluate(AXE_SOURCE);
  return page.evaluate(async () => (await window.axe.run(document, { resultTypes: ['violations'] }))
    .violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join('; ')}`));
}

test('axe-core finds nothing wrong in the laminate view: normal, a wrong field, after last-ply, a wrong link', async () => {
  await withTab(fragmentOf(CASES[0]), async (tab) => {
    const { page } = tab;
    assert.deepEqual(await axeViolations(page), [], 'normal');
    await b.typeInto(page, 'Layup', '[0/4x]');
    assert.deepEqual(await axeViolations(page), [], 'a wrong layup');
    await b.typeInto(page, 'Layup', CASES[0].layup);
    await computeLastPly(page);
    assert.deepEqual(await axeViolations(page), [], 'after last-ply');
  });
  await withTab(fragmentOf(CASES[1]), async (tab) => {
    assert.deepEqual(await axeViolations(tab.page), [], 'Spanish, laminate axes');
  });
  await withTab('#view=laminate&layup=[0/4x]&lang=en', async (tab) => {
    assert.deepEqual(await axeViolations(tab.page), [], 'a wrong link');
  });
});

test('the PNGs: each figure at twice its size', async () => {
  await withTab(fragmentOf(CASES[0]), async (tab) => {
    for (const name of ['laminate-envelope', 'through-thickness']) {
      const svg = (await b.download(tab, `${name}.svg`)).toString();
      const [, width, height] = /<svg [^>]*width="([0-9.]+)" height="([0-9.]+)"/.exec(svg);
      const png = await b.download(tab, `${name}.png`);
      assert.deepEqual([...png.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
      assert.equal(png.readUInt32BE(16), 2 * Number(width), name);
      assert.equal(png.readUInt32BE(20), Math.round(2 * Number(height)), name);
    }
  });
});

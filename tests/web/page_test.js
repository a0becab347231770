'use strict';
// The page in Debian's Chromium, used as a person uses it: loading a link
// with a fragment, typing into the labelled fields, picking from the menus,
// clicking the download links. What it offers must be, byte for byte, what
// plyrupt, plyrupt-calc and plyrupt-plot write for the same input; it makes
// no network request and writes nothing to the console.
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const b = require('./browser.js');

const t = b.tools();
let chrome;

before(async () => { chrome = await b.launch(t); });
after(async () => { if (chrome) await chrome.close(); });

const CRITERIA = ['max-stress', 'tsai-hill', 'tsai-wu'];

// The address once it matches `pattern`: the page writes it a moment after
// the typing stops.
async function hashMatching(page, pattern) {
  await page.waitForFunction((source) => new RegExp(source).test(location.hash), { timeout: 5000 },
    pattern.source);
  return page.evaluate(() => location.hash);
}

// Every tab ends with no network request and nothing on the console.
const withTab = (fragment, body, browser = chrome) => b.withTab(t, browser, fragment, body);

// A few strength sets: the reference ply, one whose transverse strengths
// are more than twice its fibre strengths (Tsai-Hill then never fails along
// some paths: inf in the files), and a preset picked by name. Each with the
// loads of the envelope menu, the ratios as typed, and an angle.
const SETS = [
  { strengths: ['1500', '1200', '40', '200', '70'], angle: '30', units: 'MPa', lang: 'en', log: false,
    loads: [['uniaxial-x'], ['uniaxial-y'], ['shear'], ['biaxial', '0.5'], ['plane', '0.5', '0.25']] },
  { strengths: ['100', '80', '250', '300', '60'], angle: '-47.3', units: 'ksi', lang: 'es', log: true,
    loads: [['uniaxial-x'], ['uniaxial-y'], ['shear'], ['biaxial', '-1.5'], ['plane', '-0.3', '1.2']] },
  { material: 'scotchply-1002', strengths: ['1062', '610', '31', '118', '72'], angle: '0', units: '',
    lang: 'en', log: true,
    loads: [['uniaxial-x'], ['uniaxial-y'], ['shear'], ['biaxial', '2'], ['plane', '0', '0.5']] },
];
const MENU = { 'uniaxial-x': '1', 'uniaxial-y': '2', shear: '3', biaxial: '4', plane: '5' };

function fragmentOf(set, load) {
  const parts = [set.material ? `material=${set.material}` : `strengths=${set.strengths.join(',')}`,
    'criterion=max-stress,tsai-hill,tsai-wu', `envelope=${load[0]}`];
  if (load[0] === 'biaxial') parts.push(`k=${load[1]}`);
  if (load[0] === 'plane') parts.push(`k1=${load[1]}`, `k2=${load[2]}`);
  parts.push(`angle=${set.angle}`, 'stress=100,20,10', `log=${set.log ? 1 : 0}`,
    `units=${encodeURIComponent(set.units)}`, `lang=${set.lang}`);
  return '#' + parts.join('&');
}

function typedStrengths(set) {
  const s = set.strengths;
  return ['N', `${s[0]} ${s[1]}`, `${s[2]} ${s[3]}`, s[4], 'S'];
}

function calcArgs(set, load, criterion = 'all') {
  const args = ['--strengths', set.strengths.join(','), '--criterion', criterion, '--format', 'csv',
    '--envelope', load[0]];
  if (load[0] === 'biaxial') args.push('--k', load[1]);
  if (load[0] === 'plane') args.push('--k1', load[1], '--k2', load[2]);
  return args;
}

function plotOptions(set) {
  const options = [`--lang=${set.lang}`];
  if (set.log) options.push('--log');
  if (set.units) options.push(`--units=${set.units}`);
  return options;
}

// What an XML parser (the browser's) finds wrong with a downloaded SVG, or
// null.
async function xmlProblem(page, bytes) {
  return page.evaluate((text) => {
    const error = new DOMParser().parseFromString(text, 'image/svg+xml').querySelector('parsererror');
    return error ? error.textContent : null;
  }, bytes.toString());
}

test('every download equals what the programs write, for every load and criterion', async () => {
  for (const set of SETS) {
    for (const [n, load] of set.loads.entries()) {
      await withTab(fragmentOf(set, load), async (tab) => {
        const csv = await b.download(tab, 'envelope.csv');
        const nativeCsv = b.runCalc(t, calcArgs(set, load));
        assert.ok(csv.equals(nativeCsv), `envelope.csv, ${set.strengths} ${load}`);
        const svg = await b.download(tab, 'envelope.svg');
        assert.ok(svg.equals(b.runPlot(t, nativeCsv, plotOptions(set))), `envelope.svg, ${load}`);
        assert.equal(await xmlProblem(tab.page, svg), null, `envelope.svg, ${load}`);
        for (const [i, criterion] of CRITERIA.entries()) {
          const envelope = await b.download(tab, `Envelop-${criterion}.txt`);
          const answers = [...typedStrengths(set), '2', MENU[load[0]], ...load.slice(1), String(i + 1), ''];
          assert.ok(envelope.equals(b.runPlyrupt(t, answers, 'Envelop.txt')),
            `Envelop-${criterion}.txt, ${set.strengths} ${load}`);
          if (n === 0) {
            const answer = await b.download(tab, `Answer-${criterion}.txt`);
            const single = [...typedStrengths(set), '1', set.angle, 'S', String(i + 1), ''];
            assert.ok(answer.equals(b.runPlyrupt(t, single, 'Answer.txt')), `Answer-${criterion}.txt`);
          }
        }
      });
    }
  }
});

test('two criteria: the CSV holds the rows of each, in menu order, as plyrupt-calc writes them', async () => {
  const set = SETS[0];
  const load = set.loads[4];
  const fragment = fragmentOf(set, load).replace('criterion=max-stress,tsai-hill,tsai-wu',
    'criterion=tsai-wu,max-stress');
  await withTab(fragment, async (tab) => {
    const links = await tab.page.$$eval('a[download]', (as) => as.map((a) => a.getAttribute('download')));
    assert.deepEqual(links, ['envelope.csv', 'envelope.svg', 'envelope.png', 'Envelop-max-stress.txt',
      'Answer-max-stress.txt', 'Envelop-tsai-wu.txt', 'Answer-tsai-wu.txt']);
    const csv = (await b.download(tab, 'envelope.csv')).toString();
    const maxStress = b.runCalc(t, calcArgs(set, load, 'max-stress')).toString();
    const tsaiWu = b.runCalc(t, calcArgs(set, load, 'tsai-wu')).toString();
    const header = maxStress.slice(0, maxStress.indexOf('\n') + 1);
    assert.equal(csv, maxStress + tsaiWu.slice(header.length));
  });
});

test('a download after a change is the CSV of the new strengths', async () => {
  const set = SETS[0];
  const load = set.loads[0];
  await withTab(fragmentOf(set, load), async (tab) => {
    assert.ok((await b.download(tab, 'envelope.csv')).equals(b.runCalc(t, calcArgs(set, load))));
    await b.typeInto(tab.page, 'TAU12', '55');
    await hashMatching(tab.page, /strengths=1500,1200,40,200,55&/);
    const changed = { ...set, strengths: ['1500', '1200', '40', '200', '55'] };
    assert.ok((await b.download(tab, 'envelope.csv')).equals(b.runCalc(t, calcArgs(changed, load))),
      'envelope.csv after TAU12 changed to 55');
  });
});

test('typing into the labelled fields redraws everything and records the update', async () => {
  await withTab('#lang=en', async (tab) => {
    const { page } = tab;
    // The strength labels name the strengths as the programs do.
    for (const name of ['SIG11(+)', 'SIG11(-)', 'SIG22(+)', 'SIG22(-)', 'TAU12']) await b.field(page, name);
    const before = await page.$eval('#figure', (f) => f.innerHTML);
    const updates = await page.evaluate(() => performance.getEntriesByName('plyrupt:update').length);
    await b.typeInto(page, 'SIG22(+)', '55');
    await b.typeInto(page, 'Fibre angle', '15');
    await page.click('#c-tsai-hill');
    const [plane] = await page.$$('input[name=load][value=plane]');
    await plane.click();
    await b.typeInto(page, 'Ratio k1', '-0.5');
    await b.typeInto(page, 'Ratio k2', '0.75');
    await b.typeInto(page, 'Stress unit', 'N/mm²');
    assert.notEqual(await page.$eval('#figure', (f) => f.innerHTML), before);
    const entries = await page.evaluate(() => performance.getEntriesByName('plyrupt:update')
      .map((e) => ({ type: e.entryType, duration: e.duration })));
    assert.ok(entries.length > updates + 6, `${entries.length} updates recorded`);
    for (const e of entries) {
      assert.equal(e.type, 'measure');
      assert.ok(e.duration >= 0);
    }
    await hashMatching(page,
      /strengths=1500,1200,55,200,70&criterion=tsai-hill,tsai-wu&envelope=plane&k1=-0.5&k2=0.75&angle=15&.*units=N%2Fmm%C2%B2&lang=en/);
    const set = { strengths: ['1500', '1200', '55', '200', '70'], lang: 'en', log: false, units: 'N/mm²' };
    const load = ['plane', '-0.5', '0.75'];
    const csv = await b.download(tab, 'envelope.csv');
    const tsaiHill = b.runCalc(t, calcArgs(set, load, 'tsai-hill')).toString();
    const tsaiWu = b.runCalc(t, calcArgs(set, load, 'tsai-wu')).toString();
    const nativeCsv = tsaiHill + tsaiWu.slice(tsaiWu.indexOf('\n') + 1);
    assert.equal(csv.toString(), nativeCsv);
    assert.ok((await b.download(tab, 'envelope.svg')).equals(b.runPlot(t, nativeCsv, plotOptions(set))));
    const answer = await b.download(tab, 'Answer-tsai-hill.txt');
    const single = [...typedStrengths(set), '1', '15', 'S', '2', ''];
    assert.ok(answer.equals(b.runPlyrupt(t, single, 'Answer.txt')));
    // In English the six magnitudes are a table, each the number plyrupt
    // writes (0.104572E+03) to six digits (104.572).
    // The first table is Tsai-Hill's, the first criterion chosen.
    const table = await page.$eval('#single-results table.single-values',
      (t) => Array.from(t.tBodies[0].rows).map((row) => Array.from(row.cells).map((cell) => cell.textContent)));
    const written = answer.toString().match(/-?\d\.\d{6}E[+-]\d\d/g).slice(-6).map((e) => String(Number(e)));
    assert.deepEqual(table, [['SIGxx', written[0], written[1]], ['SIGyy', written[2], written[3]],
      ['TAUxy', written[4], written[5]]]);
    // In Spanish the block on the page is the one plyrupt prints.
    await page.select('#lang', 'es');
    const shown = await page.$eval('#single-results pre', (pre) => pre.textContent);
    assert.ok(answer.toString().replace(/\r\n/g, '\n').includes(shown), shown);
    await page.select('#lang', 'en');
    // The hover readout shows the angle and both magnitudes from the CSV.
    await pointAtAngle(page, 30);
    const readout = await page.$eval('#readout', (r) => r.textContent);
    const row = nativeCsv.split('\n').find((line) => line.startsWith('tsai-hill,plane,-0.5,0.75,30,'));
    const [, , , , angle, positive, negative] = row.split(',');
    // Each stress with the unit typed.
    assert.ok(readout.includes(`Angle ${angle}°`) && readout.includes(`${sixDigits(positive)} N/mm²`) &&
      readout.includes(`${sixDigits(negative)} N/mm²`), readout);
    assert.match(await page.$eval('#single-results table.single-values thead', (h) => h.textContent),
      /Failure, positive \(N\/mm²\)/);
  });
});

// Moves the pointer over the figure to the fibre angle `degrees`, halfway
// up the plot area, where the figure's own geometry (its data-* attributes)
// puts them.
async function pointAtAngle(page, degrees) {
  await page.$eval('#figure', (f) => f.scrollIntoView());
  const { x, y } = await page.$eval('#figure svg', (svg, angle) => {
    const d = svg.dataset;
    const ux = Number(d.plotLeft) + (angle - Number(d.angleLeft)) * (Number(d.plotRight) - Number(d.plotLeft)) /
      (Number(d.angleRight) - Number(d.angleLeft));
    const uy = (Number(d.plotTop) + Number(d.plotBottom)) / 2;
    const point = new DOMPoint(ux, uy).matrixTransform(svg.getScreenCTM());
    return { x: point.x, y: point.y };
  }, degrees);
  await page.mouse.move(x, y);
}

// The lines the readout shows for `angle` (the CSV's text of it): the angle,
// then for each criterion its positive and negative column of plyrupt-calc's
// CSV at that angle, as the page names them in English.
function readoutFromCsv(csv, angle, units = 'MPa') {
  const names = { 'max-stress': 'Maximum stress', 'tsai-hill': 'Tsai-Hill', 'tsai-wu': 'Tsai-Wu' };
  const lines = [`Angle ${angle}°`];
  const unit = units ? ` ${units}` : '';
  for (const line of csv.split('\n').slice(1)) {
    const f = line.split(',');
    if (f[4] === angle) {
      lines.push(`${names[f[0]]}: positive ${sixDigits(f[5])}${unit}, negative ${sixDigits(f[6])}${unit}`);
    }
  }
  return lines.join('\n');
}

// A number of plyrupt-calc's CSV as the screen shows it: six significant
// digits, no trailing zeros ("97.920616" as "97.9206", "1.5500001" as "1.55").
function sixDigits(text) {
  const value = Number(text);
  return Number.isFinite(value) ? String(Number(value.toPrecision(6))) : text;
}

test('the readout: plyrupt-calc\'s CSV at the angle pointed at, the marker on the curve there', async () => {
  const set = SETS[0];
  const load = set.loads[4];
  await withTab(fragmentOf(set, load), async (tab) => {
    const { page } = tab;
    const csv = b.runCalc(t, calcArgs(set, load)).toString();
    const marker = () => page.$eval('#readout-marker', (m) => ({
      x1: Number(m.getAttribute('x1')), x2: Number(m.getAttribute('x2')),
      y1: Number(m.getAttribute('y1')), y2: Number(m.getAttribute('y2')) }));
    // The x of each criterion's curves at the row of `angle`: rows run from
    // +90 down to -90 by half degrees, one point each on the linear axis.
    const curvesAt = (angle) => page.$$eval('#figure path.curve', (paths, row) => paths.map((path) => {
      const point = path.getAttribute('d').split(/[ML ]+/).filter(Boolean)[row];
      return Number(point.split(',')[0]);
    }), (90 - Number(angle)) * 2);
    const plot = await page.$eval('#figure svg', (svg) => ({ top: Number(svg.dataset.plotTop),
      bottom: Number(svg.dataset.plotBottom) }));
    for (const angle of ['30', '-47.5', '0', '89.5', '-89.5']) {
      await pointAtAngle(page, Number(angle));
      assert.equal(await page.$eval('#readout', (r) => r.textContent), readoutFromCsv(csv, angle), angle);
      const m = await marker();
      const curves = await curvesAt(angle);
      assert.equal(curves.length, 6);
      for (const x of curves) assert.ok(Math.abs(m.x1 - x) < 0.01 && m.x2 === m.x1, `marker ${m.x1}, curve ${x}`);
      assert.deepEqual([m.y1, m.y2], [plot.top, plot.bottom]);
    }
    // From the keyboard: half a degree, then 15 degrees, never beyond the
    // envelope's ends.
    await page.focus('#figure');
    for (const [key, angle] of [['ArrowLeft', '-90'], ['ArrowLeft', '-90'], ['ArrowRight', '-89.5']]) {
      await page.keyboard.press(key);
      assert.equal(await page.$eval('#readout', (r) => r.textContent), readoutFromCsv(csv, angle), key);
    }
    await pointAtAngle(page, 80);
    await page.keyboard.press('PageUp');
    assert.equal(await page.$eval('#readout', (r) => r.textContent), readoutFromCsv(csv, '90'));
    assert.ok(Math.abs((await marker()).x1 - (await curvesAt('90'))[0]) < 0.01);
    // Home and End: the ends of the angle axis.
    for (const [key, angle] of [['Home', '-90'], ['End', '90']]) {
      await page.keyboard.press(key);
      assert.equal(await page.$eval('#readout', (r) => r.textContent), readoutFromCsv(csv, angle), key);
    }
  });
});

test('a wrong strength is marked beside its field alone, in the page\'s language', async () => {
  // Each message beside its field; every other field unmarked.
  async function marks(page) {
    return page.$$eval('.msg', (notes) => Object.fromEntries(notes.filter((n) => n.textContent !== '')
      .map((n) => [n.id.replace(/-msg$/, ''), [n.textContent,
        document.getElementById(n.id.replace(/-msg$/, ''))?.getAttribute('aria-invalid') ?? null]])));
  }
  async function invalid(page) {
    return page.$$eval('[aria-invalid=true]', (fields) => fields.map((f) => f.id));
  }
  await withTab(fragmentOf(SETS[0], SETS[0].loads[0]), async (tab) => {
    const { page } = tab;
    const cases = [
      ['SIG22(+)', 'abc', 's22p', 'Not a number.'],
      ['SIG22(+)', '0', 's22p', 'Must be a positive number.'],
      ['SIG22(+)', '-40', 's22p', 'Must be a positive number.'],
      ['SIG22(+)', '', 's22p', 'A value is missing.'],
      ['SIG22(+)', '1e99', 's22p', 'The number is too large.'],
      ['SIG22(+)', '40 50', 's22p', 'Type one number only.'],
      ['TAU12', '0', 's12', 'Must be a positive number.'],
    ];
    for (const [label, text, id, message] of cases) {
      await b.typeInto(page, label, text);
      assert.deepEqual(await marks(page), { [id]: [message, 'true'] }, `${label} "${text}"`);
      assert.deepEqual(await invalid(page), [id]);
      await b.typeInto(page, label, { s22p: '40', s12: '70' }[id]);
      assert.deepEqual(await marks(page), {});
    }
    // Two at once, each with its own message; then the language switched:
    // the messages follow it.
    await b.typeInto(page, 'SIG11(+)', 'x');
    await b.typeInto(page, 'SIG11(-)', '0');
    assert.deepEqual(await marks(page), { s11p: ['Not a number.', 'true'], s11m: ['Must be a positive number.', 'true'] });
    await page.select('#lang', 'es');
    assert.deepEqual(await marks(page), { s11p: ['No es un número.', 'true'],
      s11m: ['Debe ser un número positivo.', 'true'] });
  });
  await withTab(fragmentOf(SETS[1], SETS[1].loads[0]), async (tab) => {
    const { page } = tab;
    await b.typeInto(page, 'SIG22(-): compresión', '-300');
    assert.deepEqual(await marks(page), { s22m: ['Debe ser un número positivo.', 'true'] });
    await b.typeInto(page, 'SIG22(-): compresión', '');
    assert.deepEqual(await marks(page), { s22m: ['Falta un valor.', 'true'] });
    // A decimal comma gets a hint to the point.
    await b.typeInto(page, 'SIG22(-): compresión', '1,5');
    assert.deepEqual(await marks(page), { s22m: ['Escriba un solo número. Use el punto decimal: 1.5, no 1,5.', 'true'] });
    await b.typeInto(page, 'SIG22(-): compresión', '300');
    assert.deepEqual(await marks(page), {});
  });
});

test('bad input is marked and leaves the last good figure and downloads', async () => {
  await withTab(fragmentOf(SETS[0], SETS[0].loads[3]), async (tab) => {
    const { page } = tab;
    const figure = await page.$eval('#figure', (f) => f.innerHTML);
    const csv = await b.download(tab, 'envelope.csv');
    const cases = [['SIG22(-)', 'abc'], ['SIG22(-)', '-200'], ['SIG22(-)', '0'], ['SIG22(-)', ''],
      ['SIG22(-)', 'T'], ['Ratio k (', 'x'], ['Fibre angle', ''], ['SIGxx of the state', '1e99'],
      ['TAU12', 'NaN'], ['TAU12', 'inf']];
    for (const [label, text] of cases) {
      const input = await b.typeInto(page, label, text);
      assert.equal(await input.evaluate((e) => e.getAttribute('aria-invalid')), 'true', `${label} "${text}"`);
      const message = await input.evaluate((e) => document.getElementById(e.id + '-msg').textContent);
      assert.ok(message.length > 0, `a message beside ${label}`);
      assert.equal(await page.$eval('#figure', (f) => f.innerHTML), figure);
      assert.ok((await b.download(tab, 'envelope.csv')).equals(csv));
      assert.doesNotMatch(await page.$eval('body', (body) => body.innerText), /NaN/);
      // Put the field right again; its mark goes.
      const good = { 'SIG22(-)': '200', 'Ratio k (': '0.5', 'Fibre angle': '30', 'SIGxx of the state': '100',
        TAU12: '70' }[label];
      await b.typeInto(page, label, good);
      assert.equal(await input.evaluate((e) => e.getAttribute('aria-invalid')), null);
    }
    // No criterion chosen is bad input too: the figure and the CSV of
    // Tsai-Wu alone stay.
    await page.click('#c-max-stress');
    await page.click('#c-tsai-hill');
    const tsaiWu = await page.$eval('#figure', (f) => f.innerHTML);
    assert.match(tsaiWu, /TSAI-WU FAILURE CRITERION/);
    const tsaiWuCsv = await b.download(tab, 'envelope.csv');
    await page.click('#c-tsai-wu');
    assert.notEqual(await page.$eval('#criteria-msg', (m) => m.textContent), '');
    assert.equal(await page.$eval('#figure', (f) => f.innerHTML), tsaiWu);
    assert.ok((await b.download(tab, 'envelope.csv')).equals(tsaiWuCsv), 'envelope.csv with no criterion');
  });
});

test('the fragment: read on load, written on change, round trip; unknown keys ignored', async () => {
  const fragment = '#foo=bar&strengths=1500,1200,40,200,70&criterion=tsai-hill,tsai-wu&envelope=plane' +
    '&k1=0.5&k2=0.25&angle=30&stress=100,20,10&log=1&units=MPa&lang=en&zzz';
  let csv;
  let written;
  await withTab(fragment, async (tab) => {
    const { page } = tab;
    const values = await page.evaluate(() => ['s11p', 's11m', 's22p', 's22m', 's12', 'k1', 'k2', 'angle',
      'sxx', 'syy', 'txy', 'units'].map((id) => document.getElementById(id).value));
    assert.deepEqual(values, ['1500', '1200', '40', '200', '70', '0.5', '0.25', '30', '100', '20', '10', 'MPa']);
    assert.equal(await page.$eval('#log', (c) => c.checked), true);
    assert.equal(await page.$eval('#c-max-stress', (c) => c.checked), false);
    assert.equal(await hashMatching(page, /&lang=en$/),
      '#strengths=1500,1200,40,200,70&criterion=tsai-hill,tsai-wu&envelope=plane&k1=0.5&k2=0.25' +
      '&angle=30&stress=100,20,10&log=1&units=MPa&lang=en');
    await b.typeInto(page, 'TAU12', '65');
    written = await hashMatching(page, /strengths=1500,1200,40,200,65&/);
    csv = await b.download(tab, 'envelope.csv');
    // The copy button puts the link on the clipboard.
    await chrome.browser.defaultBrowserContext().overridePermissions(t.pageUrl, ['clipboard-read',
      'clipboard-write', 'clipboard-sanitized-write']);
    await page.click('#copy-link');
    await page.waitForFunction(() => document.getElementById('copy-status').textContent !== '');
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), t.pageUrl + written);
  });
  await withTab(written, async (tab) => {
    assert.equal(await tab.page.evaluate(() => location.hash), written);
    assert.ok((await b.download(tab, 'envelope.csv')).equals(csv));
  });
  // A bad value in the fragment is marked like a typed one; nothing is
  // drawn, and the figure's box says why, to the eye and to a screen reader;
  // no empty table and no downloads.
  await withTab('#strengths=1500,abc,40,200,70&lang=en', async (tab) => {
    const { page } = tab;
    assert.equal(await page.$eval('#s11m', (e) => e.getAttribute('aria-invalid')), 'true');
    assert.equal(await page.$eval('#figure', (f) => f.innerHTML),
      '<p class="placeholder">No figure: correct the marked fields.</p>');
    assert.equal(await page.$eval('#figure', (f) => f.getAttribute('aria-label')),
      'No figure: correct the marked fields.');
    assert.equal(await page.$eval('#ratios', (table) => table.checkVisibility()), false);
    assert.equal(await page.$eval('#downloads', (list) => list.checkVisibility()), false);
    assert.doesNotMatch(await page.$eval('body', (body) => body.innerText), /NaN/);
    // Put right, everything appears.
    await b.typeInto(page, 'SIG11(-)', '1200');
    assert.match(await page.$eval('#figure', (f) => f.innerHTML), /^<svg/);
    assert.equal(await page.$eval('#ratios', (table) => table.checkVisibility()), true);
  });
});

test('the language: the browser\'s first, then the switch; the figure follows', async () => {
  const spanish = await b.launch(t, 'es-ES');
  try {
    await withTab('', async (tab) => {
      const { page } = tab;
      assert.equal(await page.$eval('html', (h) => h.lang), 'es');
      await b.field(page, 'Ángulo de las fibras');
      assert.match(await page.$eval('#figure svg title', (e) => e.textContent), /^ENVOLVENTE PARA/);
      assert.match(await page.$eval('#figure', (f) => f.textContent), /ANGULO DE LAS FIBRAS \(GRADOS\)/);
      await page.select('#lang', 'en');
      assert.equal(await page.$eval('html', (h) => h.lang), 'en');
      await b.field(page, 'Fibre angle (degrees)');
      assert.match(await page.$eval('#figure svg title', (e) => e.textContent), /^ENVELOPE FOR/);
      assert.match(await page.$eval('#figure', (f) => f.textContent), /FIBRE ANGLE \(DEGREES\)/);
      await hashMatching(page, /lang=en$/);
      const csv = await b.download(tab, 'envelope.csv');
      const svg = await b.download(tab, 'envelope.svg');
      assert.ok(svg.equals(b.runPlot(t, csv, ['--lang=en', '--units=MPa'])));
    }, spanish);
  } finally {
    await spanish.close();
  }
  await withTab('', async (tab) => {
    assert.equal(await tab.page.$eval('html', (h) => h.lang), 'en');
  });
});

test('a material preset fills the strengths and shows its source', async () => {
  await withTab('#lang=en&units=ksi', async (tab) => {
    const { page } = tab;
    assert.equal(await page.$eval('#units', (u) => u.value), 'ksi');
    const menu = await b.field(page, 'Material');
    await menu.select('t300-5208');
    const values = await page.evaluate(() => ['s11p', 's11m', 's22p', 's22m', 's12']
      .map((id) => document.getElementById(id).value));
    assert.deepEqual(values, ['1500', '1500', '40', '246', '68']);
    assert.match(await page.$eval('#material-source', (s) => s.textContent), /Tsai and H. T. Hahn/);
    // The table's strengths are in MPa, whatever unit was typed before.
    assert.equal(await page.$eval('#units', (u) => u.value), 'MPa');
    await hashMatching(page, /^#material=t300-5208&/);
    const csv = await b.download(tab, 'envelope.csv');
    const set = { strengths: values };
    assert.ok(csv.equals(b.runCalc(t, calcArgs(set, ['uniaxial-x'], 'tsai-wu'))));
    // A strength typed over the preset's leaves the preset.
    await b.typeInto(page, 'SIG11(+)', '1600');
    assert.equal(await page.$eval('#material', (s) => s.value), '');
    await hashMatching(page, /^#strengths=1600,1500,40,246,68&/);
  });
});

test('while a field is not valid the outputs say they are the last valid input', async () => {
  await withTab(fragmentOf(SETS[0], SETS[0].loads[0]), async (tab) => {
    const { page } = tab;
    const stale = () => page.evaluate(() => ({
      body: document.body.classList.contains('stale'),
      note: document.getElementById('stale-note').checkVisibility(),
      text: document.getElementById('stale-note').textContent,
      opacity: getComputedStyle(document.getElementById('figure')).opacity,
    }));
    assert.deepEqual(await stale(), { body: false, note: false, text: await page.$eval('#stale-note', (n) => n.textContent), opacity: '1' });
    const figure = await page.$eval('#figure', (f) => f.innerHTML);
    // "4O": the "4" before it was valid, and is what the outputs show, marked.
    await b.typeInto(page, 'SIG22(+)', '4O');
    const marked = await stale();
    assert.equal(marked.body, true);
    assert.equal(marked.note, true);
    assert.match(marked.text, /last valid input/);
    assert.equal(marked.opacity, '0.45');
    const shown = await page.$eval('#figure', (f) => f.innerHTML);
    await new Promise((resolve) => setTimeout(resolve, 400));
    const address = await page.evaluate(() => location.hash);
    assert.match(address, /strengths=1500,1200,4,200,70&/);
    // More bad typing changes nothing shown and not the address.
    await b.typeInto(page, 'SIG22(+)', '4O0');
    await new Promise((resolve) => setTimeout(resolve, 400));
    assert.equal(await page.$eval('#figure', (f) => f.innerHTML), shown);
    assert.equal(await page.evaluate(() => location.hash), address);
    await b.typeInto(page, 'SIG22(+)', '40');
    assert.equal((await stale()).body, false);
    assert.equal(await page.$eval('#figure', (f) => f.innerHTML), figure);
    await hashMatching(page, /strengths=1500,1200,40,200,70&/);
  });
});

test('a field\'s message is written once, not again at each key in another field', async () => {
  await withTab(fragmentOf(SETS[0], SETS[0].loads[0]), async (tab) => {
    const { page } = tab;
    await b.typeInto(page, 'SIG11(+)', 'x');
    await page.evaluate(() => {
      window.messageWrites = 0;
      new MutationObserver((records) => { window.messageWrites += records.length; })
        .observe(document.getElementById('s11p-msg'), { childList: true, characterData: true, subtree: true });
    });
    await b.typeInto(page, 'SIG11(-)', 'abc');
    await b.typeInto(page, 'Fibre angle', '45');
    assert.equal(await page.evaluate(() => window.messageWrites), 0);
    assert.equal(await page.$eval('#s11p', (e) => e.getAttribute('aria-describedby')), 's11p-msg');
    await b.typeInto(page, 'SIG11(+)', '');
    assert.ok(await page.evaluate(() => window.messageWrites) > 0);
  });
});

test('narrow screens: no sideways scroll of the page; the program\'s block is marked Spanish', async () => {
  await withTab(fragmentOf(SETS[1], SETS[1].loads[0]), async (tab) => {
    const { page } = tab;
    for (const width of [320, 390]) {
      await page.setViewport({ width, height: 844 });
      const sizes = await page.evaluate(() => ({ scroll: document.documentElement.scrollWidth,
        viewport: document.documentElement.clientWidth }));
      assert.ok(sizes.scroll <= sizes.viewport, `${width} px: ${JSON.stringify(sizes)}`);
    }
    // At 390 pixels the figure's tick labels stand at least 7 pixels high
    // (drawn as they are downloaded, they would be about 5).
    const height = await page.$eval('#figure svg .tick-labels text', (text) => text.getBoundingClientRect().height);
    assert.ok(height >= 7, `tick labels ${height} px high`);
    assert.equal(await page.$eval('#single-results pre', (pre) => pre.lang), 'es');
  });
});

test('the page\'s policy runs its own script alone: an injected inline handler is refused', async () => {
  await withTab('#lang=en', async (tab) => {
    const { page } = tab;
    const policy = await page.$eval('meta[http-equiv=Content-Security-Policy]', (m) => m.content);
    assert.match(policy, /script-src 'sha256-[A-Za-z0-9+/]{43}=' 'wasm-unsafe-eval';/);
    assert.doesNotMatch(policy, /script-src[^;]*unsafe-inline/);
    await page.evaluate(() => {
      document.body.insertAdjacentHTML('beforeend',
        '<button id="injected" onclick="window.injectedRan = true">x</button>');
    });
    await page.click('#injected');
    assert.equal(await page.evaluate(() => window.injectedRan), undefined);
    // The refusal is the browser's console message; it is the only one.
    const refusals = tab.record.errors.filter((e) => /Content Security Policy/.test(e));
    assert.ok(refusals.length >= 1, tab.record.errors.join('\n'));
    tab.record.errors = tab.record.errors.filter((e) => !/Content Security Policy/.test(e));
  });
});

// axe-core's rules, run in the page as it stands: its violations, each with
// the elements it found them on.
const AXE_SOURCE = require('node:fs').readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
async function axeViolations(page) {
  await page.evaluate(AXE_SOURCE);
  return page.evaluate(async () => (await window.axe.run(document, { resultTypes: ['violations'] }))
    .violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join('; ')}`));
}

test('axe-core finds nothing wrong: normal, with a wrong field, and from a wrong link', async () => {
  await withTab(fragmentOf(SETS[0], SETS[0].loads[3]), async (tab) => {
    const { page } = tab;
    assert.deepEqual(await axeViolations(page), [], 'normal, English');
    await b.typeInto(page, 'SIG22(+)', '4O');
    assert.deepEqual(await axeViolations(page), [], 'a wrong field');
  });
  await withTab(fragmentOf(SETS[1], SETS[1].loads[4]), async (tab) => {
    assert.deepEqual(await axeViolations(tab.page), [], 'normal, Spanish, log scale');
  });
  await withTab('#strengths=1500,abc,40,200,70&lang=en', async (tab) => {
    assert.deepEqual(await axeViolations(tab.page), [], 'a wrong link');
  });
});

test('printed, the page carries the material, the date and the link, and no input borders', async () => {
  await withTab('#material=as4-3501-6&lang=en', async (tab) => {
    const { page } = tab;
    const address = await hashMatching(page, /^#material=as4-3501-6&.*&lang=en$/);
    assert.equal(await page.$eval('#print-info', (p) => p.checkVisibility()), false);
    await page.emulateMediaType('print');
    const info = await page.$eval('#print-info', (p) => (p.checkVisibility() ? p.textContent : ''));
    assert.match(info, /^Material: as4-3501-6\. Printed on \d{4}-\d\d-\d\d\. Link: /);
    assert.ok(info.endsWith(t.pageUrl + address), info);
    assert.equal(await page.$eval('#s11p', (i) => getComputedStyle(i).borderTopStyle), 'none');
    assert.equal(await page.$eval('#downloads', (l) => l.checkVisibility()), false);
    // A PDF comes out.
    const pdf = await page.pdf({ format: 'A4' });
    assert.equal(Buffer.from(pdf).subarray(0, 5).toString(), '%PDF-');
  });
});

test('the figure as PNG: plyrupt-plot\'s SVG at twice its size', async () => {
  await withTab(fragmentOf(SETS[0], SETS[0].loads[0]), async (tab) => {
    const svg = (await b.download(tab, 'envelope.svg')).toString();
    const [, width, height] = /<svg [^>]*width="([0-9.]+)" height="([0-9.]+)"/.exec(svg);
    const png = await b.download(tab, 'envelope.png');
    assert.deepEqual([...png.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
    // The IHDR chunk: width and height, big-endian, after its length and name.
    assert.equal(png.readUInt32BE(16), 2 * Number(width));
    assert.equal(png.readUInt32BE(20), Math.round(2 * Number(height)));
  });
});

test('a crafted link\'s U+FFFE and U+FFFF in the unit leave the SVG one that XML parsers read', async () => {
  await withTab('#strengths=1500,1200,40,200,70&units=M%EF%BF%BEPa%EF%BF%BF&lang=en', async (tab) => {
    const svg = await b.download(tab, 'envelope.svg');
    assert.equal(await xmlProblem(tab.page, svg), null);
    assert.match(svg.toString(), /\(MPa\)<\/text>/);
  });
});

test('the version is the programs\'', async () => {
  await withTab('', async (tab) => {
    const version = require('node:child_process').execFileSync(require('node:path').join(t.bin, 'plyrupt-calc'),
      ['--version']).toString().trim().split(' ')[1];
    assert.equal(await tab.page.$eval('#version', (v) => v.textContent), version);
  });
});

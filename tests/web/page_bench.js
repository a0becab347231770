'use strict';
// How long one update of the page takes in headless Chromium, in each view.
// The ply view: three criteria, the plane load, the ratio k2 typed over and
// over. The laminate view: the eight plies of [0/45/-45/90]s, the three
// criteria and their first-ply envelope, the digit of Nx typed and taken
// back over and over. Each keystroke is one update (input event to the new
// figures in the page), as the page records it with
// performance.measure('plyrupt:update'). 20 warm-up updates, then 200
// measured; prints the median, the 95th percentile and the page's size, and
// fails when a median is 8 ms or more, a 95th percentile 16 ms (one frame)
// or more, or the page 720 KB or more.
//
//   PLYRUPT_PAGE=build/web/plyrupt.html NODE_PATH=.../node_modules node page_bench.js
const fs = require('node:fs');
const b = require('./browser.js');

const WARM_UP = 20;
const MEASURED = 200;

// Types a digit into the field and takes it back, WARM_UP + MEASURED times;
// the median and 95th percentile of the measured updates.
async function run(tab, label, name) {
  const { page } = tab;
  const input = await b.field(page, label);
  await input.click({ clickCount: 3 });
  await page.keyboard.press('End');
  await page.evaluate(() => performance.clearMeasures('plyrupt:update'));
  // Alternately type a digit and take it back: 0.25 -> 0.251 -> 0.25 ...
  for (let i = 0; i < WARM_UP + MEASURED; i++) {
    if (i % 2 === 0) await page.keyboard.type(String(1 + ((i / 2) % 9)));
    else await page.keyboard.press('Backspace');
  }
  const durations = await page.evaluate(() => performance.getEntriesByName('plyrupt:update')
    .map((entry) => entry.duration));
  if (durations.length !== WARM_UP + MEASURED) throw new Error(`${durations.length} updates recorded`);
  const measured = durations.slice(WARM_UP).sort((x, y) => x - y);
  const median = (measured[MEASURED / 2 - 1] + measured[MEASURED / 2]) / 2;
  const p95 = measured[Math.ceil(0.95 * MEASURED) - 1];
  console.log(`${name}: ${MEASURED} updates after ${WARM_UP} warm-ups`);
  console.log(`  median:  ${median.toFixed(2)} ms`);
  console.log(`  p95:     ${p95.toFixed(2)} ms`);
  console.log(`  max:     ${measured[MEASURED - 1].toFixed(2)} ms`);
  if (tab.record.requests.length || tab.record.errors.length) throw new Error('requests or console errors');
  return median < 8 && p95 < 16;
}

async function main() {
  process.env.PLYRUPT_BIN_DIR = process.env.PLYRUPT_BIN_DIR || '';
  const t = b.tools({ programs: false });
  const chrome = await b.launch(t);
  try {
    let good = true;
    const ply = await b.openPage(t, chrome, '#strengths=1500,1200,40,200,70&criterion=all' +
      '&envelope=plane&k1=0.5&k2=0.25&angle=30&stress=100,20,10&units=MPa&lang=en');
    good = (await run(ply, 'Ratio k2', 'ply view, k2')) && good;
    await ply.close();
    const laminate = await b.openPage(t, chrome, '#view=laminate&layup=[0/45/-45/90]s&material=as4-3501-6' +
      '&ply-thickness=0.125&load=100,50,0,0,0,0&temperature-change=0&laminate-envelope=nx,ny&axes=material' +
      '&units=&lang=en');
    good = (await run(laminate, 'Nx:', 'laminate view, Nx')) && good;
    await laminate.close();
    const size = fs.statSync(t.page).size;
    console.log(`page:    ${size} bytes (${(size / 1024).toFixed(0)} KB)`);
    if (!good || size >= 720 * 1024) process.exitCode = 1;
  } finally {
    await chrome.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});

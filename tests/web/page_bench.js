'use strict';
// How long one update of the page takes in headless Chromium: three
// criteria, the plane load, the ratio k2 typed over and over. Each keystroke
// is one update (input event to the new figure in the page), as the page
// records it with performance.measure('plyrupt:update'). 20 warm-up updates,
// then 200 measured; prints the median, the 95th percentile and the page's
// size, and fails when the median is 8 ms or more or the 95th percentile
// 16 ms (one frame) or more.
//
//   PLYRUPT_PAGE=build/web/plyrupt.html NODE_PATH=.../node_modules node page_bench.js
const fs = require('node:fs');
const b = require('./browser.js');

const WARM_UP = 20;
const MEASURED = 200;

async function main() {
  process.env.PLYRUPT_BIN_DIR = process.env.PLYRUPT_BIN_DIR || '';
  const t = b.tools({ programs: false });
  const chrome = await b.launch(t);
  try {
    const tab = await b.openPage(t, chrome, '#strengths=1500,1200,40,200,70&criterion=all' +
      '&envelope=plane&k1=0.5&k2=0.25&angle=30&stress=100,20,10&units=MPa&lang=en');
    const { page } = tab;
    const input = await b.field(page, 'Ratio k2');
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
    const size = fs.statSync(t.page).size;
    console.log(`updates: ${MEASURED} after ${WARM_UP} warm-ups`);
    console.log(`median:  ${median.toFixed(2)} ms`);
    console.log(`p95:     ${p95.toFixed(2)} ms`);
    console.log(`max:     ${measured[MEASURED - 1].toFixed(2)} ms`);
    console.log(`page:    ${size} bytes (${(size / 1024).toFixed(0)} KB)`);
    if (tab.record.requests.length || tab.record.errors.length) throw new Error('requests or console errors');
    await tab.close();
    if (median >= 8 || p95 >= 16 || size >= 600 * 1024) process.exitCode = 1;
  } finally {
    await chrome.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});

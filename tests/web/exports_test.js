'use strict';
// The page's module called directly, as the page's script calls it: the
// module embedded in the page, instantiated in Node.js with the same
// stand-ins for its imports. The checks here are the module's own, beneath
// the script's: a state the script would never hand over is refused all the
// same, and leaves the last good state's outputs as they were.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');

const SKIP = 77;
const page = process.env.PLYRUPT_PAGE;
if (!page || !fs.existsSync(page)) {
  console.log(`The module's tests need the page (${page})`);
  process.exit(process.env.CI === 'true' ? 1 : SKIP);
}

// Outcomes of plyrupt_set_state and the texts of plyrupt_text, by number.
const STATE_OK = 0;
const STATE_BAD_CRITERIA = 6;
const TEXT = { csv: 0, svg: 1 };

async function pageModule() {
  const html = fs.readFileSync(page, 'utf8');
  const base64 = /const MODULE_BASE64 = '([A-Za-z0-9+/=]+)'/.exec(html)[1];
  const module = await WebAssembly.compile(Buffer.from(base64, 'base64'));
  // Every import reports "not supported", as on the page.
  const imports = {};
  for (const entry of WebAssembly.Module.imports(module)) {
    if (entry.kind !== 'function') continue;
    imports[entry.module] = imports[entry.module] || {};
    imports[entry.module][entry.name] = () => 52;
  }
  const wasm = (await WebAssembly.instantiate(module, imports)).exports;
  if (wasm._initialize) wasm._initialize();
  return wasm;
}

function text(wasm, which) {
  const at = wasm.plyrupt_text(which, 0);
  return Buffer.from(wasm.memory.buffer, at, wasm.plyrupt_output_length()).toString();
}

// The reference ply under uniaxial SIGxx at 30 degrees, English, units MPa;
// `criteria` is the mask of the criteria (bit 0 maximum stress, bit 1
// Tsai-Hill, bit 2 Tsai-Wu).
function setState(wasm, criteria) {
  const units = Buffer.from('MPa');
  Buffer.from(wasm.memory.buffer, wasm.plyrupt_input(units.length), units.length).set(units);
  return wasm.plyrupt_set_state(1500, 1200, 40, 200, 70, criteria, 1, 0, 0, 30, 100, 20, 10, 0, 1);
}

test('no criterion, or one beyond the three, is refused and changes nothing', async () => {
  const wasm = await pageModule();
  assert.equal(setState(wasm, 4), STATE_OK);
  const csv = text(wasm, TEXT.csv);
  const svg = text(wasm, TEXT.svg);
  assert.match(csv, /^criterion,/);
  for (const criteria of [0, 8, -1]) {
    assert.equal(setState(wasm, criteria), STATE_BAD_CRITERIA, `criteria ${criteria}`);
    assert.equal(text(wasm, TEXT.csv), csv, `the CSV after criteria ${criteria}`);
    assert.equal(text(wasm, TEXT.svg), svg, `the figure after criteria ${criteria}`);
  }
});

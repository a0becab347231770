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

function put(wasm, words) {
  const bytes = Buffer.from(words);
  Buffer.from(wasm.memory.buffer, wasm.plyrupt_input(bytes.length), bytes.length).set(bytes);
}

function output(wasm) {
  return Buffer.from(wasm.memory.buffer, wasm.plyrupt_output(), wasm.plyrupt_output_length())
    .toString();
}

function text(wasm, name) {
  put(wasm, name);
  assert.equal(wasm.plyrupt_text(), 1, `the text ${name}`);
  return output(wasm);
}

// The reference ply under uniaxial SIGxx at 30 degrees, English, units MPa,
// with the criteria `criterion` names; the number of fields refused.
function setState(wasm, criterion) {
  put(wasm, 'strengths=1500,1200,40,200,70&criterion=' + criterion +
    '&envelope=uniaxial-x&angle=30&stress=100,20,10&units=MPa&lang=en');
  return wasm.plyrupt_set_state();
}

test('no criterion, or an unknown one, is refused and changes nothing', async () => {
  const wasm = await pageModule();
  assert.equal(setState(wasm, 'tsai-wu'), 0);
  const csv = text(wasm, 'envelope.csv');
  const svg = text(wasm, 'envelope.svg');
  assert.match(csv, /^criterion,/);
  for (const [criterion, fault] of [['', 'missing'], ['tsai', 'unknown-word'],
    ['tsai-wu,tsai-wu', 'conflict']]) {
    assert.equal(setState(wasm, criterion), 1, `criterion '${criterion}'`);
    assert.match(output(wasm), new RegExp(`^criterion\t${fault}\t`), `criterion '${criterion}'`);
    assert.equal(text(wasm, 'envelope.csv'), csv, `the CSV after criterion '${criterion}'`);
    assert.equal(text(wasm, 'envelope.svg'), svg, `the figure after criterion '${criterion}'`);
  }
});

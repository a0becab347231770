'use strict';
// What the page tests share: the tools they need (or the skip), Debian's
// Chromium with a fresh profile, a page that records every network request,
// console error and download, fields found by their labels, and the native
// programs run in a temporary folder.
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');

const SKIP = 77;

// The page, the programs and Chromium, as CTest hands them over; a missing
// one skips the run with a message, or fails it under CI=true.
function tools({ programs = true } = {}) {
  const page = process.env.PLYRUPT_PAGE;
  const bin = process.env.PLYRUPT_BIN_DIR;
  const chromium = process.env.PLYRUPT_CHROMIUM || '/usr/bin/chromium';
  const missing = [];
  if (!page || !fs.existsSync(page)) missing.push(`the page (${page})`);
  for (const program of programs ? ['plyrupt', 'plyrupt-calc', 'plyrupt-plot'] : []) {
    if (!bin || !fs.existsSync(path.join(bin, program))) missing.push(program);
  }
  if (!fs.existsSync(chromium)) missing.push(`Chromium (${chromium})`);
  let puppeteer = null;
  try {
    puppeteer = require('puppeteer-core');
  } catch (e) {
    missing.push('puppeteer-core (npm ci from tests/web/package-lock.json)');
  }
  if (missing.length) {
    console.log(`The page tests need: ${missing.join(', ')}`);
    process.exit(process.env.CI === 'true' ? 1 : SKIP);
  }
  return { page, bin, chromium, puppeteer, pageUrl: 'file://' + path.resolve(page) };
}

function temporaryFolder(prefix) {
  return fs.mkdtempSync(path.join(os.tmpdir(), prefix));
}

// Chromium headless with a profile of its own, removed on close.
async function launch(t, language = 'en-US') {
  const profile = temporaryFolder('plyrupt-chromium-');
  const browser = await t.puppeteer.launch({
    executablePath: t.chromium,
    headless: true,
    args: ['--no-sandbox', '--headless=new', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-gpu',
      `--user-data-dir=${profile}`, `--lang=${language}`, `--accept-lang=${language}`],
    env: { ...process.env, LANGUAGE: language.replace('-', '_'), LANG: `${language.replace('-', '_')}.UTF-8` },
  });
  return {
    browser,
    async close() {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A tab on the page with `fragment`; records what the page must never do.
async function openPage(t, chrome, fragment = '') {
  const page = await chrome.browser.newPage();
  await page.setViewport({ width: 1200, height: 1400 });
  const record = { requests: [], errors: [], downloads: temporaryFolder('plyrupt-downloads-') };
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') record.errors.push(message.text());
  });
  page.on('pageerror', (error) => record.errors.push(String(error)));
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    const url = request.url();
    if (url.startsWith(t.pageUrl) || url.startsWith('blob:') || url.startsWith('data:')) {
      request.continue();
    } else {
      record.requests.push(url);
      request.abort();
    }
  });
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: record.downloads });
  await page.goto(t.pageUrl + fragment);
  await page.waitForFunction(() => document.getElementById('loading').hidden, { timeout: 20000 });
  return {
    page,
    record,
    async close() {
      await page.close();
      fs.rmSync(record.downloads, { recursive: true, force: true });
    },
  };
}

// The control a label names, found by a piece of the label's text.
async function field(page, labelText) {
  const handle = await page.evaluateHandle((text) => {
    for (const label of document.querySelectorAll('label')) {
      if (label.textContent.includes(text) && label.control && label.offsetParent !== null) {
        return label.control;
      }
    }
    return null;
  }, labelText);
  const element = handle.asElement();
  if (!element) throw new Error(`no visible field labelled "${labelText}"`);
  return element;
}

// Replaces a field's text as a person does: select all, type.
async function typeInto(page, labelText, text) {
  const input = await field(page, labelText);
  await input.click({ clickCount: 3 });
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
  if (text === '') await page.keyboard.press('Backspace');
  else await page.keyboard.type(text);
  return input;
}

// Clicks the download link named `name` and returns the saved file's bytes.
async function download(tab, name) {
  const target = path.join(tab.record.downloads, name);
  fs.rmSync(target, { force: true });
  await tab.page.click(`a[download="${name}"]`);
  const deadline = Date.now() + 15000;
  while (Date.now() < deadline) {
    if (fs.existsSync(target) && !fs.existsSync(target + '.crdownload')) {
      const bytes = fs.readFileSync(target);
      fs.rmSync(target);
      return bytes;
    }
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  throw new Error(`${name} was not downloaded`);
}

// The native programs, each run in a folder of its own.
function runCalc(t, args) {
  return execFileSync(path.join(t.bin, 'plyrupt-calc'), args);
}

function runPlot(t, csv, options, name = 'envelope.csv') {
  const folder = temporaryFolder('plyrupt-plot-');
  try {
    fs.writeFileSync(path.join(folder, name), csv);
    execFileSync(path.join(t.bin, 'plyrupt-plot'), [...options, '-o', 'figure.svg', name],
      { cwd: folder });
    return fs.readFileSync(path.join(folder, 'figure.svg'));
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// plyrupt itself, answering its dialogue through standard input; returns
// the file it writes.
function runPlyrupt(t, answers, file) {
  const folder = temporaryFolder('plyrupt-run-');
  try {
    execFileSync(path.join(t.bin, 'plyrupt'), [], { cwd: folder, input: answers.map((a) => a + '\n').join('') });
    return fs.readFileSync(path.join(folder, file));
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// A tab on the page with `fragment` for `body`; every tab ends with no
// network request and nothing on the console.
async function withTab(t, chrome, fragment, body) {
  const tab = await openPage(t, chrome, fragment);
  try {
    await body(tab);
    assert.deepEqual(tab.record.requests, [], 'network requests');
    assert.deepEqual(tab.record.errors, [], 'console errors');
  } finally {
    await tab.close();
  }
}

module.exports = {
  tools, launch, openPage, withTab, field, typeInto, download, runCalc, runPlot, runPlyrupt, temporaryFolder,
};

'use strict';
// The page's script: hands the fields to the module as the page's state
// text, marks each field the module refuses, and shows what the module
// returns. The module reads and checks every field; every number shown or
// offered for download is text it wrote with the programs' own code, and
// the figure carries its own geometry.
(() => {
  const MODULE_BASE64 = '@PLYRUPT_MODULE@';

  const WORDS = {
    es: {
      subtitle: 'explorador de envolventes de fallo', version: 'Versión', language: 'Idioma',
      loading: 'Cargando…', strengths: 'Resistencias de la lámina', preset: 'Material',
      typed: '(valores escritos)',
      s11p: 'SIG11(+): tracción en la dirección de las fibras',
      s11m: 'SIG11(-): compresión en la dirección de las fibras',
      s22p: 'SIG22(+): tracción transversal a las fibras',
      s22m: 'SIG22(-): compresión transversal a las fibras',
      s12: 'TAU12: cortante en el plano', units: 'Unidad de tensión',
      criteria: 'Criterios de fallo', 'max-stress': 'Tensión máxima', 'tsai-hill': 'Tsai-Hill',
      'tsai-wu': 'Tsai-Wu', load: 'Carga', 'uniaxial-x': 'SIGxx', 'uniaxial-y': 'SIGyy',
      shear: 'TAUxy', biaxial: 'Biaxial: SIGyy = k·SIGxx',
      plane: 'Plana: SIGyy = k1·SIGxx, TAUxy = k2·SIGxx', k: 'Razón k (SIGyy = k·SIGxx)',
      k1: 'Razón k1 (SIGyy = k1·SIGxx)', k2: 'Razón k2 (TAUxy = k2·SIGxx)',
      log: 'Escala logarítmica', envelope: 'Envolvente de fallo',
      hover: 'Pase el puntero o toque la figura para leer un ángulo; con el foco en la figura, las flechas lo mueven.',
      single: 'Un ángulo de las fibras', angle: 'Ángulo de las fibras (grados)',
      ratios: 'Factores de resistencia de un estado de tensión',
      sxx: 'SIGxx del estado', syy: 'SIGyy del estado', txy: 'TAUxy del estado',
      criterion: 'Criterio', 'ratio-pos': 'Factor (+)', 'ratio-neg': 'Factor (−)', reading: 'Lectura',
      downloads: 'Descargas', copy: 'Copiar el enlace', copied: 'Enlace copiado.',
      'copy-failed': 'No se pudo copiar; el enlace está en la barra de direcciones.',
      // What is wrong with a field, by the module's fault word; by field and
      // fault where the field needs words of its own.
      faults: {
        missing: 'Falta un valor.', 'not-a-number': 'No es un número.',
        'too-large': 'El número es demasiado grande.', count: 'Escriba un solo número.',
        'not-positive': 'Debe ser un número positivo.', 'unknown-word': 'Valor desconocido.',
        conflict: 'Valores incompatibles.', 'not-allowed': 'Valor no admitido.',
        'criterion:missing': 'Elija al menos un criterio.',
      },
      source: 'Fuente', angleAt: 'Ángulo', positive: 'positivo', negative: 'negativo',
      csv: 'La envolvente en CSV (plyrupt-calc)', svg: 'La figura en SVG (plyrupt-plot)',
      png: 'La figura en PNG, al doble de tamaño',
      envfile: 'Envolvente de plyrupt', answer: 'Resultados de plyrupt a un ángulo',
      never: 'no falla nunca en este sentido',
      fails: 'ya falla: el estado supera la resistencia',
      grows: (r) => `puede crecer ${r} veces antes del fallo`,
      atLimit: 'está justo en el límite del fallo',
      state: 'el estado', reversed: 'el estado invertido',
      failedToStart: 'El módulo de cálculo no pudo cargarse.',
      stale: 'Hay un campo no válido: los resultados, la figura, las descargas y el enlace muestran la última entrada válida.',
      noFigure: 'No hay figura: corrija los campos marcados.',
      decimalComma: 'Use el punto decimal: 1.5, no 1,5.',
      printed: 'Impreso el', typedValues: 'resistencias escritas', link: 'Enlace',
    },
    en: {
      subtitle: 'failure envelope explorer', version: 'Version', language: 'Language',
      loading: 'Loading…', strengths: 'Ply strengths', preset: 'Material',
      typed: '(typed values)',
      s11p: 'SIG11(+): tension along the fibres',
      s11m: 'SIG11(-): compression along the fibres',
      s22p: 'SIG22(+): tension across the fibres',
      s22m: 'SIG22(-): compression across the fibres',
      s12: 'TAU12: in-plane shear', units: 'Stress unit',
      criteria: 'Failure criteria', 'max-stress': 'Maximum stress', 'tsai-hill': 'Tsai-Hill',
      'tsai-wu': 'Tsai-Wu', load: 'Load', 'uniaxial-x': 'SIGxx', 'uniaxial-y': 'SIGyy',
      shear: 'TAUxy', biaxial: 'Biaxial: SIGyy = k·SIGxx',
      plane: 'Plane: SIGyy = k1·SIGxx, TAUxy = k2·SIGxx', k: 'Ratio k (SIGyy = k·SIGxx)',
      k1: 'Ratio k1 (SIGyy = k1·SIGxx)', k2: 'Ratio k2 (TAUxy = k2·SIGxx)',
      log: 'Logarithmic scale', envelope: 'Failure envelope',
      hover: 'Hover over or tap the figure to read an angle; with the figure focused, the arrow keys move it.',
      single: 'One fibre angle', angle: 'Fibre angle (degrees)',
      ratios: 'Strength ratios of a stress state',
      sxx: 'SIGxx of the state', syy: 'SIGyy of the state', txy: 'TAUxy of the state',
      criterion: 'Criterion', 'ratio-pos': 'Ratio (+)', 'ratio-neg': 'Ratio (−)', reading: 'Reading',
      downloads: 'Downloads', copy: 'Copy the link', copied: 'Link copied.',
      'copy-failed': 'Could not copy; the link is in the address bar.',
      faults: {
        missing: 'A value is missing.', 'not-a-number': 'Not a number.',
        'too-large': 'The number is too large.', count: 'Type one number only.',
        'not-positive': 'Must be a positive number.', 'unknown-word': 'Unknown value.',
        conflict: 'Values that conflict.', 'not-allowed': 'Value not allowed.',
        'criterion:missing': 'Choose at least one criterion.',
      },
      source: 'Source', angleAt: 'Angle', positive: 'positive', negative: 'negative',
      csv: 'The envelope as CSV (plyrupt-calc)', svg: 'The figure as SVG (plyrupt-plot)',
      png: 'The figure as PNG, at twice its size',
      envfile: 'plyrupt envelope file', answer: 'plyrupt single-angle results',
      never: 'never fails this way',
      fails: 'fails already: the state is beyond the strength',
      grows: (r) => `can grow by a factor of ${r} before it fails`,
      atLimit: 'is exactly at failure',
      state: 'the state', reversed: 'the reversed state',
      failedToStart: 'The computing module could not be loaded.',
      stale: 'A field is not valid: the results, the figure, the downloads and the link show the last valid input.',
      noFigure: 'No figure: correct the marked fields.',
      decimalComma: 'Use a decimal point: 1.5, not 1,5.',
      printed: 'Printed on', typedValues: 'typed strengths', link: 'Link',
      loadStress: 'Applied stress', positiveFailure: 'Failure, positive',
      negativeFailure: 'Failure, negative',
    },
  };

  const CRITERIA = ['max-stress', 'tsai-hill', 'tsai-wu'];
  const LOADS = ['uniaxial-x', 'uniaxial-y', 'shear', 'biaxial', 'plane'];
  const STRENGTH_FIELDS = ['s11p', 's11m', 's22p', 's22m', 's12'];
  const STRESS_FIELDS = ['sxx', 'syy', 'txy'];
  // The page's field of each field the module may refuse: a key of the
  // state text, or a key and a place from 1 ("strengths.3"); a list
  // refused as a whole is marked at its first field.
  const FIELD_IDS = { k: 'k', k1: 'k1', k2: 'k2', angle: 'angle', strengths: 's11p', stress: 'sxx' };
  STRENGTH_FIELDS.forEach((id, i) => { FIELD_IDS[`strengths.${i + 1}`] = id; });
  STRESS_FIELDS.forEach((id, i) => { FIELD_IDS[`stress.${i + 1}`] = id; });
  const DEFAULTS = {
    strengths: ['1500', '1200', '40', '200', '70'], criteria: ['tsai-wu'], load: 'uniaxial-x',
    k: '0.5', k1: '0.5', k2: '0.25', angle: '30', stress: ['100', '20', '10'], log: false,
    units: 'MPa',
  };

  const $ = (id) => document.getElementById(id);
  let lang = 'es';
  let wasm = null;
  let materials = [];
  let last = null;  // the last good state's texts
  let readoutAngle = null;
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();

  // --- The module ----------------------------------------------------------

  function decodeBase64(text) {
    const binary = atob(text);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
    return bytes;
  }

  // Any import the module names gets a stand-in that reports "not
  // supported": the page gives it no files, clock or exit.
  function importsFor(module) {
    const imports = {};
    for (const entry of WebAssembly.Module.imports(module)) {
      if (entry.kind !== 'function') continue;
      imports[entry.module] = imports[entry.module] || {};
      imports[entry.module][entry.name] = entry.name === 'proc_exit'
        ? () => { throw new Error('plyrupt module exited'); }
        : () => 52;  // ENOSYS
    }
    return imports;
  }

  function putInput(text) {
    const bytes = encoder.encode(text);
    const at = wasm.plyrupt_input(bytes.length);
    new Uint8Array(wasm.memory.buffer, at, bytes.length).set(bytes);
  }

  function moduleOutput() {
    return decoder.decode(new Uint8Array(wasm.memory.buffer, wasm.plyrupt_output(),
      wasm.plyrupt_output_length()));
  }

  // A text by its name ("envelope.csv", "readout:30"); empty for a name the
  // module does not know.
  function moduleText(name) {
    putInput(name);
    wasm.plyrupt_text();
    return moduleOutput();
  }

  // Hands the state text to the module: the refused fields, none when the
  // module took the state.
  function setState(text) {
    putInput(text);
    if (wasm.plyrupt_set_state() === 0) return [];
    return moduleOutput().split('\n').filter(Boolean).map((line) => {
      const [field, fault, reason] = line.split('\t');
      return { field, fault, reason };
    });
  }

  // --- Words ----------------------------------------------------------------

  function applyLanguage() {
    document.documentElement.lang = lang;
    for (const element of document.querySelectorAll('[data-w]')) {
      element.textContent = WORDS[lang][element.dataset.w];
    }
    $('lang').value = lang;
  }

  // --- Fields ---------------------------------------------------------------

  // A field's message is rewritten only when it changes, so that a screen
  // reader announces each message once, not again at every keystroke in
  // another field.
  function mark(id, message) {
    const input = $(id);
    const note = $(id + '-msg');
    if (message) {
      input.setAttribute('aria-invalid', 'true');
      input.setAttribute('aria-errormessage', id + '-msg');
    } else {
      input.removeAttribute('aria-invalid');
      input.removeAttribute('aria-errormessage');
    }
    if (note.textContent !== (message || '')) note.textContent = message || '';
  }

  // What is wrong with a field, in the page's language; the module's own
  // reason where the page has no words for its fault.
  function faultText(refusal) {
    const faults = WORDS[lang].faults;
    const text = faults[`${refusal.field}:${refusal.fault}`] || faults[refusal.fault] || refusal.reason;
    // "1,5" is a decimal comma where the programs read a point.
    const id = FIELD_IDS[refusal.field];
    if (id && /^\s*[-+]?\d*,\d+\s*$/.test($(id).value)) return `${text} ${WORDS[lang].decimalComma}`;
    return text;
  }

  // Each refused field marked with its message, every other field cleared.
  function markFields(refusals) {
    const messages = {};
    let criteria = '';
    for (const refusal of refusals) {
      const id = FIELD_IDS[refusal.field];
      if (id && !(id in messages)) messages[id] = faultText(refusal);
      if (refusal.field === 'criterion') criteria = faultText(refusal);
    }
    for (const id of new Set(Object.values(FIELD_IDS))) mark(id, messages[id] || null);
    if ($('criteria-msg').textContent !== criteria) $('criteria-msg').textContent = criteria;
  }

  function chosenCriteria() {
    return CRITERIA.filter((word) => $('c-' + word).checked);
  }

  function chosenLoad() {
    const checked = document.querySelector('input[name=load]:checked');
    return checked ? checked.value : 'uniaxial-x';
  }

  function showRatioFields() {
    const load = chosenLoad();
    $('k-row').hidden = load !== 'biaxial';
    $('k1-row').hidden = load !== 'plane';
    $('k2-row').hidden = load !== 'plane';
  }

  // --- Showing a state ------------------------------------------------------

  // The texts of the state the module has just taken; the CSV and the
  // other files only when a download asks for them.
  function compute(criteria) {
    const texts = { criteria, figure: moduleText('figure'), ratios: moduleText('ratios'), single: {},
      units: $('units').value.trim() };
    texts.values = {};
    for (const word of criteria) {
      texts.single[word] = moduleText(`single-angle:${word}`);
      texts.values[word] = moduleText(`single-angle-values:${word}`).trim().split(',');
    }
    return texts;
  }

  // Numbers on the screen to six significant digits ("1.55", not
  // "1.5500001"); the downloads keep the programs' exact text.
  function onScreen(text) {
    const value = Number(text);
    return Number.isFinite(value) && text !== '' ? String(Number(value.toPrecision(6))) : text;
  }

  // What a printed page carries besides what it shows: the material, the
  // date and the link of the state printed.
  function showPrintInfo(fragment) {
    const material = $('material').value || WORDS[lang].typedValues;
    const url = location.href.replace(/#.*$/, '') + fragment;
    $('print-info').textContent = `${WORDS[lang].preset}: ${material}. ` +
      `${WORDS[lang].printed} ${new Date().toISOString().slice(0, 10)}. ${WORDS[lang].link}: ${url}`;
  }

  // While a field is not valid the outputs stay those of the last valid
  // input, dimmed and said to be so; before any valid input there are none,
  // and the figure's box says why.
  function showStale(stale) {
    document.body.classList.toggle('stale', stale && last !== null);
    $('stale-note').hidden = !(stale && last !== null);
    const none = last === null;
    $('ratios').hidden = none;
    $('downloads').hidden = none;
    if (none) {
      const note = document.createElement('p');
      note.className = 'placeholder';
      note.textContent = WORDS[lang].noFigure;
      $('figure').replaceChildren(note);
      $('figure').setAttribute('aria-label', WORDS[lang].noFigure);
    }
  }

  function showFigure(texts) {
    // The SVG document without its XML declaration, as an element of the page.
    const svg = texts.figure.replace(/^<\?xml[^>]*>\s*/, '');
    $('figure').innerHTML = svg;
    const title = $('figure').querySelector('title');
    $('figure').setAttribute('aria-label', title ? title.textContent : '');
  }

  // In English the six magnitudes as a table in the page's words; in
  // Spanish the block plyrupt prints, as "Answer-*.txt" holds it.
  // " MPa" after a stress, or nothing where no unit was given.
  function unitAfter(texts) {
    return texts.units ? ` ${texts.units}` : '';
  }

  function singleAngleTable(values, units) {
    const table = document.createElement('table');
    table.className = 'single-values';
    const head = table.createTHead().insertRow();
    const unit = units ? ` (${units})` : '';
    for (const text of [WORDS.en.loadStress, WORDS.en.positiveFailure + unit, WORDS.en.negativeFailure + unit]) {
      const th = document.createElement('th');
      th.scope = 'col';
      th.textContent = text;
      head.append(th);
    }
    const body = table.createTBody();
    ['SIGxx', 'SIGyy', 'TAUxy'].forEach((stress, i) => {
      const row = body.insertRow();
      const th = document.createElement('th');
      th.scope = 'row';
      th.textContent = stress;
      row.append(th);
      for (const text of [values[2 * i], values[2 * i + 1]]) {
        const td = row.insertCell();
        td.className = 'num';
        td.textContent = onScreen(text);
      }
    });
    const box = document.createElement('div');
    box.className = 'table-box';
    box.append(table);
    return box;
  }

  function showSingleAngle(texts) {
    const box = $('single-results');
    box.textContent = '';
    for (const word of texts.criteria) {
      const heading = document.createElement('h3');
      heading.textContent = WORDS[lang][word];
      if (lang === 'en') {
        box.append(heading, singleAngleTable(texts.values[word], texts.units));
        continue;
      }
      const pre = document.createElement('pre');
      pre.lang = 'es';  // the program's own block, in its language
      pre.textContent = texts.single[word].replace(/\r\n/g, '\n').replace(/^\n+|\n+$/g, '');
      box.append(heading, pre);
    }
  }

  function ratioReading(text) {
    const value = Number(text === 'inf' ? Infinity : text);
    if (value === Infinity) return WORDS[lang].never;
    if (value < 1) return WORDS[lang].fails;
    if (value === 1) return WORDS[lang].atLimit;
    return WORDS[lang].grows(onScreen(text));
  }

  function showRatios(texts) {
    const body = $('ratios').querySelector('tbody');
    body.textContent = '';
    for (const line of texts.ratios.split('\n')) {
      if (!line) continue;
      const [word, positive, negative] = line.split(',');
      const row = document.createElement('tr');
      const cell = (text, numeric) => {
        const td = document.createElement('td');
        td.textContent = text;
        if (numeric) td.className = 'num';
        row.append(td);
      };
      cell(WORDS[lang][word]);
      cell(onScreen(positive), true);
      cell(onScreen(negative), true);
      cell(`${WORDS[lang].state}: ${ratioReading(positive)}; ${WORDS[lang].reversed}: ${ratioReading(negative)}.`);
      body.append(row);
    }
  }

  // The download links; each gets its file, by its name, only when it is
  // used, from the module's state, which is the state the page shows.
  const objectUrls = new Map();

  function prepareLink(link) {
    if (link.dataset.version === String(last.version)) return;
    const name = link.getAttribute('download');
    const type = name.endsWith('.svg') ? 'image/svg+xml' : name.endsWith('.csv') ? 'text/csv' : 'text/plain';
    if (objectUrls.has(name)) URL.revokeObjectURL(objectUrls.get(name));
    const url = URL.createObjectURL(new Blob([moduleText(name)], { type }));
    objectUrls.set(name, url);
    link.href = url;
    link.dataset.version = String(last.version);
  }

  // The figure as PNG at twice its size: plyrupt-plot's SVG drawn on a
  // canvas, then saved under the link's name.
  async function savePng(link) {
    const svgUrl = URL.createObjectURL(new Blob([moduleText('envelope.svg')], { type: 'image/svg+xml' }));
    try {
      const image = new Image();
      image.src = svgUrl;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = image.naturalWidth * 2;
      canvas.height = image.naturalHeight * 2;
      const context = canvas.getContext('2d');
      context.scale(2, 2);
      context.drawImage(image, 0, 0);
      const png = await new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
      const save = document.createElement('a');
      save.download = link.getAttribute('download');
      save.href = URL.createObjectURL(png);
      save.click();
      setTimeout(() => URL.revokeObjectURL(save.href), 1000);
    } finally {
      URL.revokeObjectURL(svgUrl);
    }
  }

  function showDownloads(texts) {
    const list = $('downloads');
    const names = ['envelope.csv', 'envelope.svg', 'envelope.png'];
    for (const word of texts.criteria) names.push(`Envelop-${word}.txt`, `Answer-${word}.txt`);
    const existing = Array.from(list.querySelectorAll('a')).map((a) => a.getAttribute('download'));
    if (existing.join() !== names.join()) {
      list.textContent = '';
      for (const name of names) {
        const item = document.createElement('li');
        const link = document.createElement('a');
        link.setAttribute('download', name);
        link.href = '#';
        link.textContent = name;
        const note = document.createElement('span');
        note.className = 'note';
        item.append(link, ' ', note);
        if (name.endsWith('.png')) {
          link.addEventListener('click', (event) => { event.preventDefault(); savePng(link); });
        } else {
          for (const event of ['pointerdown', 'focus', 'contextmenu', 'click']) {
            link.addEventListener(event, () => prepareLink(link));
          }
        }
        list.append(item);
      }
    }
    for (const item of list.children) {
      const name = item.firstChild.getAttribute('download');
      const match = /^(Envelop|Answer)-(.*)\.txt$/.exec(name);
      item.lastChild.textContent = match
        ? `— ${WORDS[lang][match[1] === 'Envelop' ? 'envfile' : 'answer']} (${WORDS[lang][match[2]]})`
        : `— ${WORDS[lang][name.slice(-3)]}`;
    }
  }

  // --- Hover readout --------------------------------------------------------

  // The plot area and the angles at its edges, as the figure gives them.
  function geometry(svg) {
    const d = svg.dataset;
    const g = { left: d.plotLeft, right: d.plotRight, top: d.plotTop, bottom: d.plotBottom,
      angleLeft: d.angleLeft, angleRight: d.angleRight };
    for (const key of Object.keys(g)) g[key] = Number(g[key]);
    return Object.values(g).every(Number.isFinite) ? g : null;
  }

  // The envelope's row nearest the readout's angle, from the module; the
  // readout then stands at that row's angle.
  function showReadout() {
    const lines = last && readoutAngle !== null
      ? moduleText(`readout:${readoutAngle}`).split('\n').filter(Boolean).map((line) => line.split(','))
      : [];
    const svg = $('figure').querySelector('svg');
    let marker = svg && svg.querySelector('#readout-marker');
    if (!lines.length) {
      $('readout').textContent = '';
      if (marker) marker.remove();
      return;
    }
    const angle = lines[0][1];
    readoutAngle = Number(angle);
    const shown = [`${WORDS[lang].angleAt} ${angle}°`];
    for (const [word, , positive, negative] of lines) {
      const unit = unitAfter(last);
      shown.push(`${WORDS[lang][word]}: ${WORDS[lang].positive} ${onScreen(positive)}${unit}, ${WORDS[lang].negative} ${onScreen(negative)}${unit}`);
    }
    $('readout').textContent = shown.join('\n');
    const g = svg && geometry(svg);
    if (!g) return;
    if (!marker) {
      marker = document.createElementNS('http://www.w3.org/2000/svg', 'line');
      marker.id = 'readout-marker';
      marker.setAttribute('stroke', '#444');
      marker.setAttribute('stroke-dasharray', '2 3');
      svg.append(marker);
    }
    const x = g.left + (readoutAngle - g.angleLeft) * (g.right - g.left) / (g.angleRight - g.angleLeft);
    marker.setAttribute('x1', String(x));
    marker.setAttribute('x2', String(x));
    marker.setAttribute('y1', String(g.top));
    marker.setAttribute('y2', String(g.bottom));
  }

  function pointAt(event) {
    const svg = $('figure').querySelector('svg');
    const g = svg && geometry(svg);
    const matrix = svg && svg.getScreenCTM();
    if (!g || !matrix) return;
    const point = new DOMPoint(event.clientX, event.clientY).matrixTransform(matrix.inverse());
    if (point.x < g.left || point.x > g.right || point.y < g.top || point.y > g.bottom) return;
    readoutAngle = g.angleLeft + (point.x - g.left) * (g.angleRight - g.angleLeft) / (g.right - g.left);
    showReadout();
  }

  // --- The fragment ---------------------------------------------------------

  // The page's state text, in the words of the programs' options: the
  // address's fragment, and what the module reads.
  function stateText() {
    const field = (id) => encodeURIComponent($(id).value.trim());
    const parts = [];
    const material = $('material').value;
    if (material) parts.push(`material=${encodeURIComponent(material)}`);
    else parts.push(`strengths=${STRENGTH_FIELDS.map(field).join(',')}`);
    parts.push(`criterion=${chosenCriteria().join(',')}`);
    parts.push(`envelope=${chosenLoad()}`);
    for (const id of ['k', 'k1', 'k2']) if (!$(id + '-row').hidden) parts.push(`${id}=${field(id)}`);
    parts.push(`angle=${field('angle')}`);
    parts.push(`stress=${STRESS_FIELDS.map(field).join(',')}`);
    if ($('log').checked) parts.push('log=1');
    parts.push(`units=${encodeURIComponent($('units').value)}`);
    parts.push(`lang=${lang}`);
    return parts.join('&');
  }

  function decode(text) {
    try {
      return decodeURIComponent(text.replace(/\+/g, ' '));
    } catch (e) {
      return text;
    }
  }

  // Fills the fields from the fragment; keys it does not know are ignored,
  // and a bad value stays in its field to be marked.
  function readFragment() {
    const values = {};
    for (const part of location.hash.replace(/^#/, '').split('&')) {
      if (!part) continue;
      const equals = part.indexOf('=');
      const key = equals < 0 ? part : part.slice(0, equals);
      values[key] = equals < 0 ? '' : part.slice(equals + 1);
    }
    const split = (text, count) => {
      const pieces = text.split(',').map(decode);
      while (pieces.length < count) pieces.push('');
      return pieces.slice(0, count - 1).concat([pieces.slice(count - 1).join(',')]);
    };
    if ('lang' in values && (values.lang === 'es' || values.lang === 'en')) lang = values.lang;
    if ('material' in values && materials.some((m) => m.name === decode(values.material))) {
      setMaterial(decode(values.material));
    } else if ('strengths' in values) {
      split(values.strengths, 5).forEach((text, i) => { $(STRENGTH_FIELDS[i]).value = text; });
    }
    if ('criterion' in values) {
      const words = decode(values.criterion) === 'all' ? CRITERIA : decode(values.criterion).split(',');
      for (const word of CRITERIA) $('c-' + word).checked = words.includes(word);
    }
    if ('envelope' in values && LOADS.includes(decode(values.envelope))) {
      document.querySelector(`input[name=load][value="${decode(values.envelope)}"]`).checked = true;
    }
    for (const key of ['k', 'k1', 'k2', 'angle']) if (key in values) $(key).value = decode(values[key]);
    if ('stress' in values) split(values.stress, 3).forEach((text, i) => { $(STRESS_FIELDS[i]).value = text; });
    if ('log' in values) $('log').checked = values.log === '1' || values.log === 'true';
    if ('units' in values) $('units').value = decode(values.units);
  }

  // --- Materials ------------------------------------------------------------

  function loadMaterials() {
    materials = moduleText('materials').split('\n').filter(Boolean).map((line) => {
      const f = line.split('\t');
      return { name: f[0], kind: f[1], strengths: f.slice(2, 7), source: f[7] };
    });
    for (const m of materials) {
      const option = document.createElement('option');
      option.value = m.name;
      option.textContent = `${m.name} (${m.kind})`;
      $('material').append(option);
    }
  }

  function setMaterial(name) {
    const m = materials.find((entry) => entry.name === name);
    $('material').value = m ? name : '';
    if (m) m.strengths.forEach((text, i) => { $(STRENGTH_FIELDS[i]).value = text; });
    // The table's strengths are in MPa: the unit follows the preset.
    if (m) $('units').value = 'MPa';
    showSource();
  }

  function showSource() {
    const m = materials.find((entry) => entry.name === $('material').value);
    $('material-source').textContent = m
      ? `${WORDS[lang].source}: ${m.source}. SIG11(+) ${m.strengths[0]}, SIG11(-) ${m.strengths[1]}, SIG22(+) ${m.strengths[2]}, SIG22(-) ${m.strengths[3]}, TAU12 ${m.strengths[4]} MPa.`
      : '';
  }

  // A typed strength that leaves the preset's numbers is no longer the preset.
  function checkMaterial() {
    const m = materials.find((entry) => entry.name === $('material').value);
    if (m && STRENGTH_FIELDS.some((id, i) => $(id).value.trim() !== m.strengths[i])) {
      $('material').value = '';
      showSource();
    }
  }

  // The address follows the state a moment after the typing stops: a
  // history entry costs the browser more than a whole update.
  let pendingFragment = null;
  let fragmentTimer = 0;
  function writeFragment(fragment) {
    pendingFragment = fragment;
    clearTimeout(fragmentTimer);
    fragmentTimer = setTimeout(flushFragment, 150);
  }
  function flushFragment() {
    clearTimeout(fragmentTimer);
    if (pendingFragment !== null && pendingFragment !== location.hash) {
      history.replaceState(null, '', pendingFragment);
    }
    pendingFragment = null;
  }

  // --- Updating ---------------------------------------------------------------

  let version = 0;
  function update(startTime) {
    showRatioFields();
    const text = stateText();
    const refusals = setState(text);
    markFields(refusals);
    if (!refusals.length) {
      const texts = compute(chosenCriteria());
      texts.version = ++version;
      last = texts;
      showFigure(texts);
      showSingleAngle(texts);
      showRatios(texts);
      showDownloads(texts);
      showReadout();
      writeFragment('#' + text);
      showPrintInfo('#' + text);
    } else if (last) {
      // The last good picture stays; its texts follow the language.
      showSingleAngle(last);
      showRatios(last);
      showDownloads(last);
      showReadout();
    }
    showStale(refusals.length > 0);
    performance.measure('plyrupt:update', { start: startTime, end: performance.now() });
  }

  function onChange(event) {
    if (event.target === $('material')) {
      setMaterial($('material').value);
    } else if (STRENGTH_FIELDS.includes(event.target.id)) {
      checkMaterial();
    } else if (event.target === $('lang')) {
      lang = $('lang').value;
      applyLanguage();
      showSource();
    }
    update(event.timeStamp);
  }

  function setDefaults() {
    DEFAULTS.strengths.forEach((text, i) => { $(STRENGTH_FIELDS[i]).value = text; });
    for (const word of CRITERIA) $('c-' + word).checked = DEFAULTS.criteria.includes(word);
    document.querySelector(`input[name=load][value="${DEFAULTS.load}"]`).checked = true;
    for (const key of ['k', 'k1', 'k2', 'angle']) $(key).value = DEFAULTS[key];
    DEFAULTS.stress.forEach((text, i) => { $(STRESS_FIELDS[i]).value = text; });
    $('log').checked = DEFAULTS.log;
    $('units').value = DEFAULTS.units;
  }

  async function start() {
    const started = performance.now();
    lang = (navigator.language || '').toLowerCase().startsWith('es') ? 'es' : 'en';
    applyLanguage();
    const bytes = decodeBase64(MODULE_BASE64);
    const module = await WebAssembly.compile(bytes);
    const instance = await WebAssembly.instantiate(module, importsFor(module));
    wasm = instance.exports;
    if (wasm._initialize) wasm._initialize();
    $('version').textContent = moduleText('version');
    loadMaterials();
    setDefaults();
    readFragment();
    applyLanguage();
    showSource();
    $('loading').hidden = true;
    for (const note of document.querySelectorAll('.msg[id$="-msg"]')) {
      const input = $(note.id.replace(/-msg$/, ''));
      if (input) input.setAttribute('aria-describedby', note.id);
    }
    for (const element of document.querySelectorAll('input, select')) {
      element.addEventListener(element.type === 'checkbox' || element.type === 'radio' || element.tagName === 'SELECT' ? 'change' : 'input', onChange);
    }
    const figure = $('figure');
    figure.addEventListener('pointermove', pointAt);
    figure.addEventListener('pointerdown', pointAt);
    figure.addEventListener('keydown', (event) => {
      // Home and End go to the ends of the angle axis.
      const ends = { Home: -90, End: 90 };
      const step = { ArrowLeft: -0.5, ArrowRight: 0.5, PageDown: -15, PageUp: 15 }[event.key];
      if (step === undefined && !(event.key in ends)) return;
      event.preventDefault();
      readoutAngle = event.key in ends ? ends[event.key]
        : (readoutAngle === null ? 0 : readoutAngle) + step;
      showReadout();
    });
    $('copy-link').addEventListener('click', async () => {
      flushFragment();
      try {
        await navigator.clipboard.writeText(location.href);
        $('copy-status').textContent = WORDS[lang].copied;
      } catch (e) {
        $('copy-status').textContent = WORDS[lang]['copy-failed'];
      }
    });
    window.addEventListener('pagehide', flushFragment);
    window.addEventListener('hashchange', () => {
      readFragment();
      applyLanguage();
      showSource();
      update(performance.now());
    });
    update(started);
  }

  start().catch(() => {
    $('loading').textContent = WORDS[lang].failedToStart;
  });
})();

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
        'layup:too-large': 'El explorador dibuja como mucho 1000 láminas; plyrupt-calc admite más.',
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
      // The laminate view.
      views: 'Vistas', tabPly: 'Lámina', tabLaminate: 'Laminado', lamPly: 'Laminado y material',
      layup: 'Secuencia de apilado', badLayup: 'Secuencia no válida:',
      layupHint: 'Láminas de abajo arriba, p. ej. [0/45/-45/90]s: ± o +- para un par, s simétrico, _n o ]n repite.',
      plyThickness: 'Espesor de cada lámina',
      e1: 'E1: módulo en la dirección de las fibras', e2: 'E2: módulo transversal a las fibras',
      g12: 'G12: módulo de cortante en el plano', nu12: 'NU12: coeficiente de Poisson mayor',
      lamUnits: 'Unidad de las tensiones (figura del espesor)', loadUnits: 'Unidad de las cargas (envolvente)',
      lamLoads: 'Cargas del laminado',
      nx: 'Nx: fuerza normal x por unidad de ancho', ny: 'Ny: fuerza normal y por unidad de ancho',
      nxy: 'Nxy: fuerza cortante por unidad de ancho', mx: 'Mx: momento flector x por unidad de ancho',
      my: 'My: momento flector y por unidad de ancho', mxy: 'Mxy: momento torsor por unidad de ancho',
      dt: 'ΔT: cambio de temperatura', envX: 'Envolvente: eje horizontal', envY: 'Envolvente: eje vertical',
      axes: 'Tensiones a través del espesor, en ejes', axesMaterial: 'del material (1, 2)',
      axesLaminate: 'del laminado (x, y)', lamEnvelope: 'Envolvente de fallo del laminado',
      lamHover: 'Pase el puntero o toque la figura para leer una dirección de carga; con el foco en la figura, las flechas la mueven una dirección, Re Pág y Av Pág quince, Inicio y Fin van a 0° y a la última.',
      lastPlyButton: 'Calcular el fallo de la última lámina',
      lastPlyRunning: (done, total) => `Calculando el fallo de la última lámina: ${done} de ${total}.`,
      lastPlyDone: 'Fallo de la última lámina calculado: sus curvas van a trazos en la figura.',
      lastPlyRefused: 'No hay fallo de la última lámina:',
      lastPlyCaption: 'Fallo de la última lámina: cada rotura, en orden',
      event: 'Rotura', level: 'Nivel de carga', ply: 'Lámina', face: 'Cara', mode: 'Modo', ratio: 'Factor',
      ultimate: 'final', firstPly: 'Fallo de la primera lámina', plyTable: 'Lámina por lámina',
      angleDeg: 'Ángulo (°)', zRange: 'z (abajo – arriba)', faceMode: 'Cara, modo',
      firstPlyMark: 'primera lámina', thickness: 'Tensiones a través del espesor',
      thicknessOf: (axes) => `Tensiones de cada cara de cada lámina a través del espesor, en ejes ${axes === 'laminate' ? 'del laminado' : 'del material'}`,
      direction: 'Dirección', samePlane: 'Elija dos componentes distintas.', typedProperties: 'propiedades escritas',
      bottom: 'inferior', middle: 'media', top: 'superior',
      'fibre-tension': 'tracción de las fibras', 'fibre-compression': 'compresión de las fibras',
      'matrix-tension': 'tracción de la matriz', 'matrix-compression': 'compresión de la matriz',
      'shear': 'cortante', 'first-ply': 'primera lámina', 'last-ply': 'última lámina',
      neverFails: 'no falla', at: 'en',
      json: 'Los resultados en JSON (plyrupt-calc --format json)',
      lamCsv: 'La envolvente en CSV (plyrupt-calc --laminate-envelope)',
      lamSvg: 'La envolvente en SVG (plyrupt-plot)', lamPng: 'La envolvente en PNG, al doble de tamaño',
      thickSvg: 'Las tensiones a través del espesor en SVG (plyrupt-plot)',
      thickPng: 'Las tensiones a través del espesor en PNG, al doble de tamaño',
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
        'layup:too-large': 'The page draws at most 1000 plies; plyrupt-calc takes more.',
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
      views: 'Views', tabPly: 'Ply', tabLaminate: 'Laminate', lamPly: 'Laminate and material',
      layup: 'Layup', badLayup: 'Not a layup:',
      layupHint: 'Plies from the bottom up, e.g. [0/45/-45/90]s: ± or +- for a pair, s symmetric, _n or ]n repeats.',
      plyThickness: 'Ply thickness',
      e1: 'E1: modulus along the fibres', e2: 'E2: modulus across the fibres',
      g12: 'G12: in-plane shear modulus', nu12: 'NU12: major Poisson\'s ratio',
      lamUnits: 'Stress unit (through-thickness figure)', loadUnits: 'Load unit (envelope)',
      lamLoads: 'Laminate loads',
      nx: 'Nx: normal force x per unit width', ny: 'Ny: normal force y per unit width',
      nxy: 'Nxy: shear force per unit width', mx: 'Mx: bending moment x per unit width',
      my: 'My: bending moment y per unit width', mxy: 'Mxy: twisting moment per unit width',
      dt: 'ΔT: temperature change', envX: 'Envelope: horizontal axis', envY: 'Envelope: vertical axis',
      axes: 'Stresses through the thickness, in axes', axesMaterial: 'material (1, 2)',
      axesLaminate: 'laminate (x, y)', lamEnvelope: 'Laminate failure envelope',
      lamHover: 'Hover over or tap the figure to read a load direction; with the figure focused, the arrow keys step it by one direction, Page Up and Page Down by fifteen, Home and End go to 0° and the last.',
      lastPlyButton: 'Compute last-ply failure',
      lastPlyRunning: (done, total) => `Computing last-ply failure: ${done} of ${total}.`,
      lastPlyDone: 'Last-ply failure computed: its curves are dashed in the figure.',
      lastPlyRefused: 'No last-ply failure:',
      lastPlyCaption: 'Last-ply failure: each ply failure, in order',
      event: 'Event', level: 'Load level', ply: 'Ply', face: 'Face', mode: 'Mode', ratio: 'Ratio',
      ultimate: 'ultimate', firstPly: 'First-ply failure', plyTable: 'Ply by ply',
      angleDeg: 'Angle (°)', zRange: 'z (bottom – top)', faceMode: 'Face, mode',
      firstPlyMark: 'first-ply', thickness: 'Stresses through the thickness',
      thicknessOf: (axes) => `The stresses of each ply face through the thickness, in ${axes === 'laminate' ? 'laminate' : 'material'} axes`,
      direction: 'Direction', samePlane: 'Choose two different components.', typedProperties: 'typed properties',
      bottom: 'bottom', middle: 'middle', top: 'top',
      'fibre-tension': 'fibre tension', 'fibre-compression': 'fibre compression',
      'matrix-tension': 'matrix tension', 'matrix-compression': 'matrix compression',
      'shear': 'shear', 'first-ply': 'first-ply', 'last-ply': 'last-ply',
      neverFails: 'never fails', at: 'at',
      json: 'The results as JSON (plyrupt-calc --format json)',
      lamCsv: 'The envelope as CSV (plyrupt-calc --laminate-envelope)',
      lamSvg: 'The envelope as SVG (plyrupt-plot)', lamPng: 'The envelope as PNG, at twice its size',
      thickSvg: 'The stresses through the thickness as SVG (plyrupt-plot)',
      thickPng: 'The stresses through the thickness as PNG, at twice its size',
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
  // The laminate view's fields, and the field of each key the module may
  // refuse in a laminate state.
  const STIFFNESS_FIELDS = ['e1', 'e2', 'g12', 'nu12'];
  const LAM_STRENGTH_FIELDS = STRENGTH_FIELDS.map((id) => 'l-' + id);
  const LOAD_FIELDS = ['nx', 'ny', 'nxy', 'mx', 'my', 'mxy'];
  const LAM_FIELD_IDS = { layup: 'layup', material: 'l-material', stiffness: 'e1', strengths: 'l-s11p',
    'ply-thickness': 'ply-thickness', load: 'nx', 'temperature-change': 'dt', 'laminate-envelope': 'env-x',
    axes: 'axes' };
  STIFFNESS_FIELDS.forEach((id, i) => { LAM_FIELD_IDS[`stiffness.${i + 1}`] = id; });
  LAM_STRENGTH_FIELDS.forEach((id, i) => { LAM_FIELD_IDS[`strengths.${i + 1}`] = id; });
  LOAD_FIELDS.forEach((id, i) => { LAM_FIELD_IDS[`load.${i + 1}`] = id; });
  const LAM_DEFAULTS = {
    layup: '[0/45/-45/90]s', material: 'as4-3501-6', stiffness: ['140000', '10000', '5000', '0.3'],
    strengths: ['1500', '1200', '40', '200', '70'], thickness: '0.125', load: ['100', '50', '0', '0', '0', '0'],
    dt: '0', plane: ['nx', 'ny'], axes: 'material', units: 'MPa', loadUnits: 'N/mm',
  };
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
  let view = 'ply';  // or 'laminate'
  let plyMaterials = [];
  let lamLast = null;  // the laminate view's last good state's texts
  let lamDirection = null;  // the readout's direction, degrees
  let heldText = null;  // the state text the module holds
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
    if (wasm.plyrupt_set_state() === 0) {
      heldText = text;
      return [];
    }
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
    for (const element of document.querySelectorAll('[data-wl]')) {
      element.setAttribute('aria-label', WORDS[lang][element.dataset.wl]);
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
  function faultText(refusal, ids = FIELD_IDS) {
    const faults = WORDS[lang].faults;
    let text = faults[`${refusal.field}:${refusal.fault}`] || faults[refusal.fault] || refusal.reason;
    // The layup reader's own words name the character it stopped at.
    if (refusal.field === 'layup' && refusal.reason && !faults[`layup:${refusal.fault}`]) {
      text = `${WORDS[lang].badLayup} ${refusal.reason}`;
    }
    if (refusal.field === 'laminate-envelope' && $('env-x').value === $('env-y').value) {
      text = WORDS[lang].samePlane;
    }
    // "1,5" is a decimal comma where the programs read a point.
    const id = ids[refusal.field];
    if (id && /^\s*[-+]?\d*,\d+\s*$/.test($(id).value)) return `${text} ${WORDS[lang].decimalComma}`;
    return text;
  }

  // Each refused field marked with its message, every other field cleared.
  function markFields(refusals, ids = FIELD_IDS) {
    const messages = {};
    let criteria = '';
    for (const refusal of refusals) {
      const id = ids[refusal.field];
      if (id && !(id in messages)) messages[id] = faultText(refusal, ids);
      if (refusal.field === 'criterion') criteria = faultText(refusal, ids);
    }
    for (const id of new Set(Object.values(ids))) mark(id, messages[id] || null);
    if (ids === FIELD_IDS && $('criteria-msg').textContent !== criteria) $('criteria-msg').textContent = criteria;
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
  function showPrintInfo(fragment, material = $('material').value || WORDS[lang].typedValues) {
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
    const shown = view === 'laminate' ? lamLast : last;
    if (!shown || link.dataset.version === String(shown.version)) return;
    const name = link.getAttribute('download');
    const type = name.endsWith('.svg') ? 'image/svg+xml' : name.endsWith('.csv') ? 'text/csv'
      : name.endsWith('.json') ? 'application/json' : 'text/plain';
    if (objectUrls.has(name)) URL.revokeObjectURL(objectUrls.get(name));
    const url = URL.createObjectURL(new Blob([moduleText(name)], { type }));
    objectUrls.set(name, url);
    link.href = url;
    link.dataset.version = String(shown.version);
  }

  // A figure as PNG at twice its size: plyrupt-plot's SVG of the same name
  // drawn on a canvas, then saved under the link's name.
  async function savePng(link) {
    const svgName = link.getAttribute('download').replace(/\.png$/, '.svg');
    const svgUrl = URL.createObjectURL(new Blob([moduleText(svgName)], { type: 'image/svg+xml' }));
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

  // The list's links, one a line, remade only when the names change.
  function fillDownloads(list, names) {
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
  }

  function showDownloads(texts) {
    const list = $('downloads');
    const names = ['envelope.csv', 'envelope.svg', 'envelope.png'];
    for (const word of texts.criteria) names.push(`Envelop-${word}.txt`, `Answer-${word}.txt`);
    fillDownloads(list, names);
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


  // --- The laminate view -----------------------------------------------------

  // The laminate presets: stiffness and strengths, in MPa.
  function loadPlyMaterials() {
    plyMaterials = moduleText('ply-materials').split('\n').filter(Boolean).map((line) => {
      const f = line.split('\t');
      return { name: f[0], kind: f[1], stiffness: f.slice(2, 6), strengths: f.slice(6, 11) };
    });
    for (const m of plyMaterials) {
      const option = document.createElement('option');
      option.value = m.name;
      option.textContent = `${m.name} (${m.kind})`;
      $('l-material').append(option);
    }
    for (const id of ['env-x', 'env-y']) {
      for (const word of LOAD_FIELDS) {
        const option = document.createElement('option');
        option.value = word;
        option.textContent = word[0].toUpperCase() + word.slice(1);
        $(id).append(option);
      }
    }
  }

  function setLamMaterial(name) {
    const m = plyMaterials.find((entry) => entry.name === name);
    $('l-material').value = m ? name : '';
    if (m) {
      m.stiffness.forEach((text, i) => { $(STIFFNESS_FIELDS[i]).value = text; });
      m.strengths.forEach((text, i) => { $(LAM_STRENGTH_FIELDS[i]).value = text; });
    }
    showLamSource();
  }

  // The preset's numbers under the menu, with the publication they come
  // from where the ply view's table names it.
  function showLamSource() {
    const m = plyMaterials.find((entry) => entry.name === $('l-material').value);
    const published = m && materials.find((entry) => entry.name === m.name);
    $('l-material-source').textContent = m
      ? `${published ? `${WORDS[lang].source}: ${published.source}. ` : ''}E1 ${m.stiffness[0]}, ` +
        `E2 ${m.stiffness[1]}, G12 ${m.stiffness[2]} MPa, NU12 ${m.stiffness[3]}; SIG11(+) ${m.strengths[0]}, ` +
        `SIG11(-) ${m.strengths[1]}, SIG22(+) ${m.strengths[2]}, SIG22(-) ${m.strengths[3]}, ` +
        `TAU12 ${m.strengths[4]} MPa.`
      : '';
  }

  // A value typed over the preset's leaves the preset.
  function checkLamMaterial() {
    const m = plyMaterials.find((entry) => entry.name === $('l-material').value);
    if (m && (STIFFNESS_FIELDS.some((id, i) => $(id).value.trim() !== m.stiffness[i]) ||
        LAM_STRENGTH_FIELDS.some((id, i) => $(id).value.trim() !== m.strengths[i]))) {
      $('l-material').value = '';
      showLamSource();
    }
  }

  // The laminate state text, the fragment of the laminate view. The layup
  // keeps its brackets and slashes readable; its '+' is written %2B.
  function lamStateText() {
    const field = (id) => encodeURIComponent($(id).value.trim());
    const layup = field('layup').replace(/%5B/g, '[').replace(/%5D/g, ']').replace(/%2F/g, '/');
    const parts = ['view=laminate', `layup=${layup}`];
    const material = $('l-material').value;
    if (material) parts.push(`material=${encodeURIComponent(material)}`);
    else {
      parts.push(`stiffness=${STIFFNESS_FIELDS.map(field).join(',')}`);
      parts.push(`strengths=${LAM_STRENGTH_FIELDS.map(field).join(',')}`);
    }
    parts.push(`ply-thickness=${field('ply-thickness')}`);
    parts.push(`load=${LOAD_FIELDS.map(field).join(',')}`);
    parts.push(`temperature-change=${field('dt')}`);
    parts.push(`laminate-envelope=${$('env-x').value},${$('env-y').value}`);
    parts.push(`axes=${$('axes').value}`);
    parts.push(`units=${encodeURIComponent($('l-units').value)}`);
    parts.push(`load-units=${encodeURIComponent($('load-units').value)}`);
    parts.push(`lang=${lang}`);
    return parts.join('&');
  }

  // Fills the laminate view's fields from the fragment's keys.
  function readLamFragment(values, split) {
    // In the layup a '+' is a plus sign, never a blank.
    const layup = (text) => {
      try {
        return decodeURIComponent(text);
      } catch (e) {
        return text;
      }
    };
    if ('layup' in values) $('layup').value = layup(values.layup);
    if ('material' in values && plyMaterials.some((m) => m.name === decode(values.material))) {
      setLamMaterial(decode(values.material));
    } else {
      if ('material' in values || 'stiffness' in values || 'strengths' in values) $('l-material').value = '';
      if ('stiffness' in values) {
        split(values.stiffness, 4).forEach((text, i) => { $(STIFFNESS_FIELDS[i]).value = text; });
      }
      if ('strengths' in values) {
        split(values.strengths, 5).forEach((text, i) => { $(LAM_STRENGTH_FIELDS[i]).value = text; });
      }
    }
    if ('ply-thickness' in values) $('ply-thickness').value = decode(values['ply-thickness']);
    if ('load' in values) split(values.load, 6).forEach((text, i) => { $(LOAD_FIELDS[i]).value = text; });
    if ('temperature-change' in values) $('dt').value = decode(values['temperature-change']);
    if ('laminate-envelope' in values) {
      const plane = decode(values['laminate-envelope']).split(',');
      if (plane.length === 2 && plane.every((word) => LOAD_FIELDS.includes(word))) {
        $('env-x').value = plane[0];
        $('env-y').value = plane[1];
      }
    }
    if ('axes' in values && ['material', 'laminate'].includes(decode(values.axes))) {
      $('axes').value = decode(values.axes);
    }
    if ('units' in values) $('l-units').value = decode(values.units);
    if ('load-units' in values) $('load-units').value = decode(values['load-units']);
    showLamSource();
  }

  // An SVG of the module as an element of the page: without its XML
  // declaration, its ids made the page's own (both figures, and the ply
  // view's, name their plot area alike).
  function inlineSvg(text, prefix) {
    return text.replace(/^<\?xml[^>]*>\s*/, '')
      .replace(/\bid="([^"]*)"/g, `id="${prefix}-$1"`)
      .replace(/url\(#([^)]*)\)/g, `url(#${prefix}-$1)`)
      .replace(/href="#([^"]*)"/g, `href="#${prefix}-$1"`);
  }

  function showLamFigures(texts) {
    $('lam-figure').innerHTML = inlineSvg(texts.figure, 'lam-envelope');
    // Its name: the figure's title and the line under it (the plane and
    // which curves are drawn).
    const words = ['title', '.criterion'].map((selector) => $('lam-figure').querySelector(selector))
      .filter(Boolean).map((element) => element.textContent.trim());
    $('lam-figure').setAttribute('aria-label', words.length ? words.join('. ') : WORDS[lang].lamEnvelope);
    $('lam-thickness').innerHTML = inlineSvg(texts.thickness, 'lam-thickness');
    $('lam-thickness').setAttribute('aria-label', WORDS[lang].thicknessOf(texts.axes));
  }

  const tabLines = (text) => text.split('\n').filter(Boolean).map((line) => line.split('\t'));
  const wordOf = (word) => (word ? WORDS[lang][word] || word : '');

  function cell(row, text, className) {
    const td = row.insertCell();
    td.textContent = text;
    if (className) td.className = className;
    return td;
  }

  function headRow(table, words) {
    const head = table.tHead.insertRow();
    for (const text of words) {
      const th = document.createElement('th');
      th.scope = 'col';
      th.textContent = text;
      head.append(th);
    }
  }

  // The first-ply failure of each criterion, then each ply's least ratio
  // under each, the first-ply failure's cell marked.
  function showLamTables(texts) {
    const first = tabLines(texts.first);
    const body = $('lam-first').tBodies[0];
    body.textContent = '';
    for (const [word, ratio, ply, face, mode] of first) {
      const row = body.insertRow();
      cell(row, WORDS[lang][word] || word);
      cell(row, onScreen(ratio), 'num');
      cell(row, ply || '—', 'num');
      cell(row, face ? wordOf(face) : WORDS[lang].neverFails);
      cell(row, wordOf(mode) || '—');
    }
    // Two header rows: the ply's own columns and each criterion over its
    // ratio and its face and mode.
    const table = $('lam-plies');
    table.tHead.textContent = '';
    const words = first.map((f) => f[0]);
    const top = table.tHead.insertRow();
    for (const text of [WORDS[lang].ply, WORDS[lang].angleDeg, WORDS[lang].zRange]) {
      const th = document.createElement('th');
      th.scope = 'col';
      th.rowSpan = 2;
      th.textContent = text;
      top.append(th);
    }
    for (const word of words) {
      const th = document.createElement('th');
      th.scope = 'col';
      th.colSpan = 2;
      th.textContent = WORDS[lang][word] || word;
      top.append(th);
    }
    headRow(table, [].concat(...words.map(() => [WORDS[lang].ratio, WORDS[lang].faceMode])));
    const plies = table.tBodies[0];
    plies.textContent = '';
    for (const f of tabLines(texts.plies)) {
      const row = plies.insertRow();
      cell(row, f[0], 'num');
      cell(row, onScreen(f[1]), 'num');
      cell(row, `${onScreen(f[2])} – ${onScreen(f[3])}`, 'num');
      words.forEach((word, i) => {
        const [ratio, face, mode] = f.slice(4 + 3 * i, 7 + 3 * i);
        const td = cell(row, onScreen(ratio), 'num');
        if (first[i][2] === f[0]) {
          td.classList.add('first-ply');
          const mark = document.createElement('span');
          mark.className = 'visually-hidden';
          mark.textContent = ` (${WORDS[lang].firstPlyMark})`;
          td.append(mark);
        }
        cell(row, face ? `${wordOf(face)}, ${wordOf(mode)}` : WORDS[lang].neverFails);
      });
    }
  }

  function showLastPlyTable(texts) {
    $('last-ply-box-table').hidden = !texts.lastPly;
    const body = $('lam-last-ply').tBodies[0];
    body.textContent = '';
    if (!texts.lastPly) return;
    for (const f of tabLines(texts.lastPly)) {
      const row = body.insertRow();
      cell(row, WORDS[lang][f[0]] || f[0]);
      if (f[1] === 'ultimate') {
        cell(row, WORDS[lang].ultimate);
        cell(row, onScreen(f[2]), 'num');
        for (let i = 0; i < 3; i++) cell(row, '');
      } else {
        cell(row, f[1], 'num');
        cell(row, onScreen(f[2]), 'num');
        cell(row, f[3], 'num');
        cell(row, wordOf(f[4]));
        cell(row, wordOf(f[5]));
      }
    }
  }

  const LAM_DOWNLOADS = ['laminate.json', 'laminate-envelope.csv', 'laminate-envelope.svg', 'laminate-envelope.png',
    'through-thickness.svg', 'through-thickness.png'];
  const LAM_NOTES = { 'laminate.json': 'json', 'laminate-envelope.csv': 'lamCsv', 'laminate-envelope.svg': 'lamSvg',
    'laminate-envelope.png': 'lamPng', 'through-thickness.svg': 'thickSvg', 'through-thickness.png': 'thickPng' };

  function showLamDownloads() {
    const list = $('lam-downloads');
    fillDownloads(list, LAM_DOWNLOADS);
    for (const item of list.children) {
      item.lastChild.textContent = `— ${WORDS[lang][LAM_NOTES[item.firstChild.getAttribute('download')]]}`;
    }
  }

  // The plot area of the envelope figure and the load components at its
  // edges, as the figure gives them.
  function planeGeometry(svg) {
    const d = svg.dataset;
    const g = { left: d.plotLeft, right: d.plotRight, top: d.plotTop, bottom: d.plotBottom, xMin: d.xMin,
      xMax: d.xMax, yMin: d.yMin, yMax: d.yMax, directions: d.directions };
    for (const key of Object.keys(g)) g[key] = Number(g[key]);
    return Object.values(g).every(Number.isFinite) && g.right > g.left && g.bottom > g.top && g.directions > 0
      ? g : null;
  }

  const toPixels = (g, x, y) => [g.left + (x - g.xMin) * (g.right - g.left) / (g.xMax - g.xMin),
    g.bottom - (y - g.yMin) * (g.bottom - g.top) / (g.yMax - g.yMin)];

  // Each curve's point in the direction nearest the readout's, from the
  // module; the readout then stands at that direction.
  function showLamReadout() {
    const lines = lamLast && lamDirection !== null
      ? tabLines(moduleText(`laminate-readout:${lamDirection.toFixed(4)}`)) : [];
    const svg = $('lam-figure').querySelector('svg');
    let marker = svg && svg.querySelector('.readout-marker');
    if (!lines.length) {
      $('lam-readout').textContent = '';
      if (marker) marker.remove();
      return;
    }
    lamDirection = Number(lines[0][2]);
    const plane = [$('env-x').value, $('env-y').value].map((word) => word[0].toUpperCase() + word.slice(1));
    const shown = [`${WORDS[lang].direction} ${lines[0][2]}°`];
    for (const [word, kind, , x, y, ratio, ply, face, mode] of lines) {
      const name = `${WORDS[lang][word] || word}, ${wordOf(kind)}`;
      shown.push(face
        ? `${name}: ${WORDS[lang].ratio.toLowerCase()} ${onScreen(ratio)} ${WORDS[lang].at} ` +
          `${plane[0]} ${onScreen(x)}, ${plane[1]} ${onScreen(y)}; ` +
          `${WORDS[lang].ply.toLowerCase()} ${ply}, ${wordOf(face)}, ${wordOf(mode)}`
        : `${name}: ${WORDS[lang].neverFails}`);
    }
    $('lam-readout').textContent = shown.join('\n');
    const g = svg && planeGeometry(svg);
    if (!g) return;
    if (!marker) {
      marker = document.createElementNS('http://www.w3.org/2000/svg', 'g');
      marker.setAttribute('class', 'readout-marker');
      svg.append(marker);
    }
    marker.textContent = '';
    const [ox, oy] = toPixels(g, 0, 0);
    let far = [ox, oy];
    for (const [, , , x, y, , , face] of lines) {
      if (!face || !Number.isFinite(Number(x)) || !Number.isFinite(Number(y))) continue;
      const [px, py] = toPixels(g, Number(x), Number(y));
      if (Math.hypot(px - ox, py - oy) > Math.hypot(far[0] - ox, far[1] - oy)) far = [px, py];
      const dot = document.createElementNS('http://www.w3.org/2000/svg', 'circle');
      for (const [name, value] of [['cx', px], ['cy', py], ['r', 4], ['fill', 'none'], ['stroke', '#222']]) {
        dot.setAttribute(name, String(value));
      }
      marker.append(dot);
    }
    const ray = document.createElementNS('http://www.w3.org/2000/svg', 'line');
    for (const [name, value] of [['x1', ox], ['y1', oy], ['x2', far[0]], ['y2', far[1]], ['stroke', '#444'],
      ['stroke-dasharray', '2 3']]) {
      ray.setAttribute(name, String(value));
    }
    marker.prepend(ray);
  }

  // The load direction under the pointer: the point of the plane there and
  // its angle from the plane's x axis.
  function lamPointAt(event) {
    const svg = $('lam-figure').querySelector('svg');
    const g = svg && planeGeometry(svg);
    const matrix = svg && svg.getScreenCTM();
    if (!g || !matrix) return;
    const point = new DOMPoint(event.clientX, event.clientY).matrixTransform(matrix.inverse());
    if (point.x < g.left || point.x > g.right || point.y < g.top || point.y > g.bottom) return;
    const x = g.xMin + (point.x - g.left) * (g.xMax - g.xMin) / (g.right - g.left);
    const y = g.yMin + (g.bottom - point.y) * (g.yMax - g.yMin) / (g.bottom - g.top);
    if (x === 0 && y === 0) return;
    lamDirection = ((Math.atan2(y, x) * 180 / Math.PI) % 360 + 360) % 360;
    showLamReadout();
  }

  function lamKey(event) {
    const svg = $('lam-figure').querySelector('svg');
    const g = svg && planeGeometry(svg);
    if (!g) return;
    const step = 360 / g.directions;
    const ends = { Home: 0, End: 360 - step };
    const move = { ArrowLeft: -1, ArrowDown: -1, ArrowRight: 1, ArrowUp: 1, PageDown: -15, PageUp: 15 }[event.key];
    if (move === undefined && !(event.key in ends)) return;
    event.preventDefault();
    lamDirection = event.key in ends ? ends[event.key]
      : (((lamDirection === null ? 0 : lamDirection) + move * step) % 360 + 360) % 360;
    showLamReadout();
  }

  // While a field is not valid the outputs stay those of the last valid
  // input, said to be so; before any there are none, and both figures' boxes
  // say why.
  function lamShowStale(stale) {
    document.body.classList.toggle('stale', stale && lamLast !== null);
    $('lam-stale-note').hidden = !(stale && lamLast !== null);
    const none = lamLast === null;
    for (const id of ['lam-first', 'lam-plies', 'lam-downloads', 'last-ply-box']) $(id).hidden = none;
    $('last-ply').disabled = stale;
    if (none) {
      for (const id of ['lam-figure', 'lam-thickness']) {
        const note = document.createElement('p');
        note.className = 'placeholder';
        note.textContent = WORDS[lang].noFigure;
        $(id).replaceChildren(note);
        $(id).setAttribute('aria-label', WORDS[lang].noFigure);
      }
    }
  }

  // --- Last-ply failure, on request, a piece at a time ------------------------

  let lastPlyRun = 0;
  let lastPlyTimer = 0;

  // Drops a running computation and its results from the page: the button
  // is back.
  function cancelLastPly() {
    lastPlyRun++;
    clearTimeout(lastPlyTimer);
    $('last-ply').hidden = false;
    $('last-ply-progress').hidden = true;
    if ($('last-ply-status').textContent !== '') $('last-ply-status').textContent = '';
    $('last-ply-box-table').hidden = true;
  }

  const fraction = (text) => {
    const match = /^(\d+)\/(\d+)$/.exec(text.trim());
    return match ? [Number(match[1]), Number(match[2])] : null;
  };

  function startLastPly() {
    if (!lamLast) return;
    cancelLastPly();
    const answer = moduleText('last-ply-start');
    if (answer.startsWith('refused\t')) {
      $('last-ply-status').textContent = `${WORDS[lang].lastPlyRefused} ${answer.slice(8).trim()}`;
      return;
    }
    let progress = fraction(answer);
    if (!progress) return;
    const run = lastPlyRun;
    const bar = $('last-ply-progress');
    const show = () => {
      bar.max = Math.max(progress[1], 1);
      bar.value = progress[0];
      $('last-ply-status').textContent = WORDS[lang].lastPlyRunning(progress[0], progress[1]);
    };
    $('last-ply').disabled = true;
    bar.hidden = false;
    show();
    const step = () => {
      if (run !== lastPlyRun) return;
      if (progress[0] < progress[1]) {
        progress = fraction(moduleText('last-ply-step'));
        if (!progress) return;
        show();
      }
      if (progress[0] < progress[1]) {
        lastPlyTimer = setTimeout(step, 0);
        return;
      }
      finishLastPly();
    };
    lastPlyTimer = setTimeout(step, 0);
  }

  function finishLastPly() {
    lamLast.lastPly = moduleText('laminate-last-ply');
    lamLast.figure = moduleText('laminate-figure');
    lamLast.version = ++version;
    showLamFigures(lamLast);
    showLastPlyTable(lamLast);
    showLamReadout();
    $('last-ply').hidden = true;
    $('last-ply').disabled = false;
    $('last-ply-progress').hidden = true;
    $('last-ply-status').textContent = WORDS[lang].lastPlyDone;
  }

  function lamUpdate() {
    cancelLastPly();
    const text = lamStateText();
    const refusals = setState(text);
    markFields(refusals, LAM_FIELD_IDS);
    if (!refusals.length) {
      lamLast = { version: ++version, text, axes: $('axes').value, plies: moduleText('laminate-plies'),
        first: moduleText('laminate-first-ply'), figure: moduleText('laminate-figure'),
        thickness: moduleText('through-thickness-figure'), lastPly: null };
      showLamFigures(lamLast);
      showLamTables(lamLast);
      showLamDownloads();
      showLamReadout();
      writeFragment('#' + text);
      showPrintInfo('#' + text, $('l-material').value || WORDS[lang].typedProperties);
    } else if (lamLast) {
      // The module holds the last good laminate, the one the page shows,
      // without its last-ply results: typing drops them.
      if (heldText !== lamLast.text || lamLast.lastPly) {
        setState(lamLast.text);
        if (lamLast.lastPly) {
          lamLast.lastPly = null;
          lamLast.figure = moduleText('laminate-figure');
          lamLast.version = ++version;
          showLamFigures(lamLast);
        }
      }
      showLamTables(lamLast);
      showLamDownloads();
      showLamReadout();
    }
    lamShowStale(refusals.length > 0);
  }

  // --- The two views -----------------------------------------------------------

  function showView() {
    for (const [name, panel, tab] of [['ply', 'ply-view', 'tab-ply'], ['laminate', 'laminate-view', 'tab-laminate']]) {
      $(panel).hidden = view !== name;
      $(tab).setAttribute('aria-selected', String(view === name));
      $(tab).tabIndex = view === name ? 0 : -1;
    }
  }

  function setView(name, startTime) {
    if (name === view) return;
    view = name;
    showView();
    update(startTime);
  }

  function onTabKey(event) {
    const order = ['ply', 'laminate'];
    const at = order.indexOf(view);
    const next = { ArrowLeft: at - 1, ArrowRight: at + 1, Home: 0, End: order.length - 1 }[event.key];
    if (next === undefined) return;
    event.preventDefault();
    const name = order[(next + order.length) % order.length];
    setView(name, event.timeStamp);
    $(name === 'ply' ? 'tab-ply' : 'tab-laminate').focus();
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
    view = values.view === 'laminate' ? 'laminate' : 'ply';
    if (view === 'laminate') {
      readLamFragment(values, split);
      return;
    }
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
    if (view === 'laminate') lamUpdate();
    else plyUpdate();
    performance.measure('plyrupt:update', { start: startTime, end: performance.now() });
  }

  function plyUpdate() {
    showRatioFields();
    const text = stateText();
    const refusals = setState(text);
    markFields(refusals);
    if (!refusals.length) {
      const texts = compute(chosenCriteria());
      texts.version = ++version;
      texts.text = text;
      last = texts;
      showFigure(texts);
      showSingleAngle(texts);
      showRatios(texts);
      showDownloads(texts);
      showReadout();
      writeFragment('#' + text);
      showPrintInfo('#' + text);
    } else if (last) {
      // The last good picture stays, and the module holds it; its texts
      // follow the language.
      if (heldText !== last.text) {
        setState(last.text);
        last = { ...compute(last.criteria), version: last.version, text: last.text };
      }
      showSingleAngle(last);
      showRatios(last);
      showDownloads(last);
      showReadout();
    }
    showStale(refusals.length > 0);
  }

  function onChange(event) {
    if (event.target === $('material')) {
      setMaterial($('material').value);
    } else if (STRENGTH_FIELDS.includes(event.target.id)) {
      checkMaterial();
    } else if (event.target === $('l-material')) {
      setLamMaterial($('l-material').value);
    } else if (STIFFNESS_FIELDS.includes(event.target.id) || LAM_STRENGTH_FIELDS.includes(event.target.id)) {
      checkLamMaterial();
    } else if (event.target === $('lang')) {
      lang = $('lang').value;
      applyLanguage();
      showSource();
      showLamSource();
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
    $('layup').value = LAM_DEFAULTS.layup;
    LAM_DEFAULTS.stiffness.forEach((text, i) => { $(STIFFNESS_FIELDS[i]).value = text; });
    LAM_DEFAULTS.strengths.forEach((text, i) => { $(LAM_STRENGTH_FIELDS[i]).value = text; });
    setLamMaterial(LAM_DEFAULTS.material);
    $('ply-thickness').value = LAM_DEFAULTS.thickness;
    LAM_DEFAULTS.load.forEach((text, i) => { $(LOAD_FIELDS[i]).value = text; });
    $('dt').value = LAM_DEFAULTS.dt;
    $('env-x').value = LAM_DEFAULTS.plane[0];
    $('env-y').value = LAM_DEFAULTS.plane[1];
    $('axes').value = LAM_DEFAULTS.axes;
    $('l-units').value = LAM_DEFAULTS.units;
    $('load-units').value = LAM_DEFAULTS.loadUnits;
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
    loadPlyMaterials();
    setDefaults();
    readFragment();
    showView();
    applyLanguage();
    showSource();
    showLamSource();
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
    const lamFigure = $('lam-figure');
    lamFigure.addEventListener('pointermove', lamPointAt);
    lamFigure.addEventListener('pointerdown', lamPointAt);
    lamFigure.addEventListener('keydown', lamKey);
    $('last-ply').addEventListener('click', startLastPly);
    $('tab-ply').addEventListener('click', (event) => setView('ply', event.timeStamp));
    $('tab-laminate').addEventListener('click', (event) => setView('laminate', event.timeStamp));
    for (const id of ['tab-ply', 'tab-laminate']) $(id).addEventListener('keydown', onTabKey);
    for (const prefix of ['', 'lam-']) {
      $(prefix + 'copy-link').addEventListener('click', async () => {
        flushFragment();
        try {
          await navigator.clipboard.writeText(location.href);
          $(prefix + 'copy-status').textContent = WORDS[lang].copied;
        } catch (e) {
          $(prefix + 'copy-status').textContent = WORDS[lang]['copy-failed'];
        }
      });
    }
    window.addEventListener('pagehide', flushFragment);
    window.addEventListener('hashchange', () => {
      readFragment();
      showView();
      applyLanguage();
      showSource();
      showLamSource();
      update(performance.now());
    });
    update(started);
  }

  start().catch(() => {
    $('loading').textContent = WORDS[lang].failedToStart;
  });
})();

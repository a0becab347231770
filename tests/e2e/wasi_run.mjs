// Runs a program built as a WASI command (wasm32-wasi, the default exec model)
// under Node's node:wasi, as a shell runs a native one:
//
//   node --no-warnings wasi_run.mjs PROGRAM.wasm [ARGUMENT]...
//
// The program gets the arguments, the environment, this process's standard
// streams and the current folder as its one folder ('.'); this process ends
// with the program's exit status.
//
// The global `process` is used, never an import of node:process: importing it
// reads process.stdout, which turns standard output to non-blocking, and the
// program's writes to a pipe would then fail with EAGAIN once it is full.
import { readFile } from 'node:fs/promises';
import { basename } from 'node:path';
import { WASI } from 'node:wasi';

const [program, ...args] = process.argv.slice(2);
const wasi = new WASI({
  version: 'preview1',
  args: [basename(program, '.wasm'), ...args],
  env: process.env,
  preopens: { '.': '.' },
  returnOnExit: true,
});
const module = await WebAssembly.compile(await readFile(program));
const instance = await WebAssembly.instantiate(module, wasi.getImportObject());
process.exitCode = wasi.start(instance);

/* The speed floor of a scripted plyrupt run: it reads the same answers and
 * writes the same console lines, "maxstrs.txt" and the result file, one
 * write per line as plyrupt hands each line over, but computes nothing: the
 * lines are replayed from baseline_script.h. What it costs is process
 * start-up and the line-by-line writes.
 *
 *   plyrupt_baseline envelope < answers     the Tsai-Wu envelope of type 5
 *   plyrupt_baseline single < answers       the single-angle run at 30 degrees
 */
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include "baseline_script.h"

static int fail(const char *what) {
  perror(what);
  return 1;
}

/* Writes the whole line in one call, as plyrupt does. */
static int put_line(int fd, const char *line) {
  const size_t size = strlen(line);
  return write(fd, line, size) == (ssize_t)size ? 0 : -1;
}

static int replay(const char *const *script) {
  char answer[256];
  int file = -1;
  int updated = 0;
  off_t written = 0;
  for (; *script != NULL; ++script) {
    const char *step = *script;
    switch (step[0]) {
      case '<':
        if (fgets(answer, sizeof answer, stdin) == NULL) return fail("standard input");
        break;
      case '>':
        if (put_line(STDOUT_FILENO, step + 1) != 0) return fail("standard output");
        break;
      case 'U':
      case 'W':
        updated = step[0] == 'U';
        file = updated ? open(step + 1, O_RDWR | O_CREAT | O_CLOEXEC, 0666)
                       : open(step + 1, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (file < 0) return fail(step + 1);
        written = 0;
        break;
      case '=':
        if (put_line(file, step + 1) != 0) return fail("file");
        written += (off_t)strlen(step + 1);
        break;
      case 'C':
        if (updated && ftruncate(file, written) != 0) return fail("file");
        if (close(file) != 0) return fail("file");
        file = -1;
        break;
      default:
        return 1;
    }
  }
  return 0;
}

int main(int argc, char **argv) {
  if (argc == 2 && strcmp(argv[1], "envelope") == 0) return replay(kEnvelopeRun);
  if (argc == 2 && strcmp(argv[1], "single") == 0) return replay(kSingleAngleRun);
  fputs("usage: plyrupt_baseline envelope|single < answers\n", stderr);
  return 2;
}

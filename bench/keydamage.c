/* Types keys into a window through the X server and times, for each press, how long the window
 * took to draw what it caused: from the XTest press to the first damage of the window (XDamage)
 * that follows it. It sees any program from outside, with or without a latency probe of its own.
 *
 *   keydamage -w WINDOW [-g GAP_MS] [-t TIMEOUT_MS] [-i X,Y,W,H]... [--] TEXT
 *
 * TEXT is typed one character at a time ("\n" is Return); a character its keyboard map puts on a
 * shifted key is typed with Shift. After each press come the release and GAP_MS (100) of quiet,
 * in which later damage is dropped. Damage that lies wholly inside a rectangle given with -i (in
 * the window's coordinates: a clock that ticks) does not count. Prints one line per key: its
 * character code in hex and the milliseconds, or "-" when nothing was drawn within TIMEOUT_MS
 * (200).
 */
#define _GNU_SOURCE
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#define MAX_IGNORED 8

typedef struct {
    int x, y, w, h;
} Rect;

static Rect ignored[MAX_IGNORED];
static int ignored_count;
static int damage_event_base;

static double now_ms(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

static int inside_ignored(const XRectangle* r) {
    for (int i = 0; i < ignored_count; ++i) {
        const Rect* g = &ignored[i];
        if (r->x >= g->x && r->y >= g->y && r->x + r->width <= g->x + g->w &&
            r->y + r->height <= g->y + g->h)
            return 1;
    }
    return 0;
}

/* Waits up to timeout_ms for damage that counts; returns 1 when it came. Other events are
 * dropped. With timeout_ms < 0 it only drops what is queued. */
static int wait_damage(Display* d, double until_ms, int count) {
    for (;;) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (count && e.type == damage_event_base + XDamageNotify) {
                const XDamageNotifyEvent* n = (const XDamageNotifyEvent*)&e;
                if (!inside_ignored(&n->area)) return 1;
            }
        }
        const double left = until_ms - now_ms();
        if (left <= 0) return 0;
        struct pollfd p = {ConnectionNumber(d), POLLIN, 0};
        poll(&p, 1, (int)(left + 1));
    }
}

static KeySym keysym_of(char c) {
    if (c == '\n') return XK_Return;
    if (c == ' ') return XK_space;
    return (KeySym)(unsigned char)c; /* Latin-1 keysyms are their characters. */
}

static void usage(void) {
    fprintf(stderr,
            "usage: keydamage -w WINDOW [-g GAP_MS] [-t TIMEOUT_MS] [-i X,Y,W,H]... TEXT\n");
    exit(2);
}

int main(int argc, char** argv) {
    Window window = 0;
    int gap_ms = 100, timeout_ms = 200;
    const char* text = NULL;
    for (int i = 1; i < argc; ++i) {
        if (!strcmp(argv[i], "-w") && i + 1 < argc) {
            window = (Window)strtoul(argv[++i], NULL, 0);
        } else if (!strcmp(argv[i], "-g") && i + 1 < argc) {
            gap_ms = atoi(argv[++i]);
        } else if (!strcmp(argv[i], "-t") && i + 1 < argc) {
            timeout_ms = atoi(argv[++i]);
        } else if (!strcmp(argv[i], "-i") && i + 1 < argc && ignored_count < MAX_IGNORED) {
            Rect* r = &ignored[ignored_count++];
            if (sscanf(argv[++i], "%d,%d,%d,%d", &r->x, &r->y, &r->w, &r->h) != 4) usage();
        } else if (!strcmp(argv[i], "--") && i + 1 < argc) {
            text = argv[++i];
        } else if (argv[i][0] != '-' || !argv[i][1]) {
            text = argv[i];
        } else {
            usage();
        }
    }
    if (!window || !text) usage();

    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "keydamage: no display\n");
        return 2;
    }
    int error_base, major, minor;
    if (!XDamageQueryExtension(d, &damage_event_base, &error_base) ||
        !XTestQueryExtension(d, &error_base, &error_base, &major, &minor)) {
        fprintf(stderr, "keydamage: the X server lacks DAMAGE or XTEST\n");
        return 2;
    }
    const Damage damage = XDamageCreate(d, window, XDamageReportRawRectangles);
    const KeyCode shift = XKeysymToKeycode(d, XK_Shift_L);

    for (const char* c = text; *c; ++c) {
        const KeySym sym = keysym_of(*c);
        const KeyCode code = XKeysymToKeycode(d, sym);
        if (!code) {
            fprintf(stderr, "keydamage: no key types %c\n", *c);
            continue;
        }
        const int shifted = XkbKeycodeToKeysym(d, code, 0, 0) != sym;
        if (shifted) XTestFakeKeyEvent(d, shift, True, CurrentTime);
        XSync(d, False);
        wait_damage(d, 0, 0);
        const double sent = now_ms();
        XTestFakeKeyEvent(d, code, True, CurrentTime);
        XFlush(d);
        const int drawn = wait_damage(d, sent + timeout_ms, 1);
        const double latency = now_ms() - sent;
        XTestFakeKeyEvent(d, code, False, CurrentTime);
        if (shifted) XTestFakeKeyEvent(d, shift, False, CurrentTime);
        XFlush(d);
        if (drawn) {
            printf("0x%02x\t%.3f\n", (unsigned char)*c, latency);
        } else {
            printf("0x%02x\t-\n", (unsigned char)*c);
        }
        fflush(stdout);
        wait_damage(d, sent + (drawn ? latency : timeout_ms) + gap_ms, 0);
    }
    XDamageDestroy(d, damage);
    XCloseDisplay(d);
    return 0;
}

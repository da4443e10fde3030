/* Starts a program and reports how long it took to map its first visible window.
 *
 *   xstart [-t TIMEOUT_MS] [-w] -- PROGRAM [ARGS...]
 *
 * Prints "PID MILLISECONDS" on standard output once a top-level window whose _NET_WM_PID is the
 * program's (or one of its descendants') becomes viewable, then exits and leaves the program
 * running. Without such a window within the timeout it prints "PID -1" and exits with status 1.
 * The clock starts just before fork(). With -w it instead waits, without starting anything, for a
 * new window of the running process PID (given as PROGRAM) and prints the time from the call, or,
 * with -x COMMAND as well, from running COMMAND (e.g. "xdotool key Return").
 */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

static int ignore_errors(Display* d, XErrorEvent* e) {
    (void)d;
    (void)e;
    return 0;
}

static Atom net_wm_pid;

/* The parent of a process from /proc, or 0. */
static pid_t parent_of(pid_t pid) {
    char path[64], buf[512];
    snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
    FILE* f = fopen(path, "r");
    if (!f) return 0;
    size_t n = fread(buf, 1, sizeof buf - 1, f);
    fclose(f);
    buf[n] = 0;
    char* close_paren = strrchr(buf, ')');
    if (!close_paren) return 0;
    int ppid = 0;
    if (sscanf(close_paren + 2, "%*c %d", &ppid) != 1) return 0;
    return (pid_t)ppid;
}

static int descends_from(pid_t pid, pid_t ancestor) {
    for (int depth = 0; pid > 1 && depth < 16; ++depth) {
        if (pid == ancestor) return 1;
        pid = parent_of(pid);
    }
    return 0;
}

/* The _NET_WM_PID of w or of any window below it (a window manager's frame holds the client). */
static pid_t window_pid(Display* d, Window w, int depth) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = NULL;
    pid_t pid = 0;
    if (XGetWindowProperty(d, w, net_wm_pid, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
        if (type == XA_CARDINAL && format == 32 && count == 1) pid = (pid_t) * (unsigned long*)data;
        XFree(data);
    }
    if (pid || depth > 3) return pid;
    Window root, parent, *children = NULL;
    unsigned int n = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &n) && children) {
        for (unsigned int i = 0; i < n && !pid; ++i) pid = window_pid(d, children[i], depth + 1);
        XFree(children);
    }
    return pid;
}

static int is_viewable(Display* d, Window w) {
    XWindowAttributes a;
    return XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable;
}

int main(int argc, char** argv) {
    int timeout_ms = 20000;
    int attach = 0;
    const char* trigger = NULL;
    int i = 1;
    for (; i < argc; ++i) {
        if (!strcmp(argv[i], "-t") && i + 1 < argc) {
            timeout_ms = atoi(argv[++i]);
        } else if (!strcmp(argv[i], "-w")) {
            attach = 1;
        } else if (!strcmp(argv[i], "-x") && i + 1 < argc) {
            trigger = argv[++i];
        } else if (!strcmp(argv[i], "--")) {
            ++i;
            break;
        } else {
            break;
        }
    }
    if (i >= argc) {
        fprintf(stderr, "usage: xstart [-t MS] [-w [-x COMMAND]] -- PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "xstart: cannot open display\n");
        return 2;
    }
    XSetErrorHandler(ignore_errors);
    net_wm_pid = XInternAtom(d, "_NET_WM_PID", False);
    Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);

    /* Windows already viewable before the start do not count (for -w: the program's own). */
    Window* seen = NULL;
    unsigned int seen_count = 0;
    {
        Window r, p;
        XQueryTree(d, root, &r, &p, &seen, &seen_count);
    }
    XSync(d, False);

    pid_t pid;
    double start = now_ms();
    if (attach) {
        pid = (pid_t)atoi(argv[i]);
        if (trigger && system(trigger) != 0) fprintf(stderr, "xstart: %s failed\n", trigger);
    } else {
        pid = fork();
        if (pid == 0) {
            /* The connection belongs to the parent: closing it here would end the parent's. */
            close(ConnectionNumber(d));
            execvp(argv[i], argv + i);
            _exit(127);
        }
        if (pid < 0) return 2;
    }

    int found = 0;
    struct pollfd pfd = {ConnectionNumber(d), POLLIN, 0};
    while (!found) {
        double left = timeout_ms - (now_ms() - start);
        if (left <= 0) break;
        if (!XPending(d) && poll(&pfd, 1, (int)left + 1) <= 0) continue;
        while (XPending(d) && !found) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type != MapNotify) continue;
            Window w = e.xmap.window;
            int old = 0;
            for (unsigned int k = 0; k < seen_count; ++k) old |= seen[k] == w;
            if (old && attach) continue;
            pid_t owner = window_pid(d, w, 0);
            if (owner && descends_from(owner, pid) && is_viewable(d, w)) found = 1;
        }
    }
    double elapsed = now_ms() - start;
    printf("%d %.1f\n", (int)pid, found ? elapsed : -1.0);
    fflush(stdout);
    if (seen) XFree(seen);
    XCloseDisplay(d);
    if (!attach && !found) {
        kill(pid, SIGKILL);
        waitpid(pid, NULL, 0);
    }
    return found ? 0 : 1;
}

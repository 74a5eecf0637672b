// Waits for a window of the given title (UTF-8) to be mapped on the X display, and prints its id.
// It sleeps in the X server's events the whole time: a waiter that polls (xdotool search in a loop)
// takes the CPU that the program it times needs, and on two cores made start-up look 1.5 to 2.7
// times slower than it was. It prints "listo" once it watches, so the program can be started after.
// Usage: esperarventana TITLE
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

Atom nombreutf8, utf8;

std::string titulo(Display* pantalla, Window ventana) {
    Atom tipo;
    int formato;
    unsigned long cuantos, resto;
    unsigned char* datos = nullptr;
    std::string leido;
    if (XGetWindowProperty(pantalla, ventana, nombreutf8, 0, 1024, False, utf8, &tipo, &formato, &cuantos,
                           &resto, &datos) == Success &&
        datos) {
        leido.assign(reinterpret_cast<char*>(datos), cuantos);
        XFree(datos);
    }
    return leido;
}

bool visible(Display* pantalla, Window ventana) {
    XWindowAttributes atributos;
    return XGetWindowAttributes(pantalla, ventana, &atributos) && atributos.map_state == IsViewable;
}

// Errors about windows that vanished between an event and the question about them are expected.
int ignorar(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: esperarventana TITLE\n");
        return 2;
    }
    Display* pantalla = XOpenDisplay(nullptr);
    if (!pantalla) {
        std::fprintf(stderr, "esperarventana: no display\n");
        return 1;
    }
    XSetErrorHandler(ignorar);
    nombreutf8 = XInternAtom(pantalla, "_NET_WM_NAME", False);
    utf8 = XInternAtom(pantalla, "UTF8_STRING", False);
    const Window raiz = DefaultRootWindow(pantalla);
    const std::string buscado = argv[1];
    const auto hallada = [&](Window ventana) {
        if (!visible(pantalla, ventana) || titulo(pantalla, ventana) != buscado) return false;
        std::printf("%lu\n", ventana);
        return true;
    };

    // Watched first, then looked over: a window mapped in between is found either way.
    XSelectInput(pantalla, raiz, SubstructureNotifyMask);
    std::printf("listo\n");
    std::fflush(stdout);
    Window r, padre, *hijas = nullptr;
    unsigned int cuantas = 0;
    if (XQueryTree(pantalla, raiz, &r, &padre, &hijas, &cuantas)) {
        for (unsigned int i = 0; i < cuantas; ++i) XSelectInput(pantalla, hijas[i], PropertyChangeMask);
        for (unsigned int i = 0; i < cuantas; ++i)
            if (hallada(hijas[i])) return 0;
        XFree(hijas);
    }

    for (;;) {
        XEvent evento;
        XNextEvent(pantalla, &evento);
        switch (evento.type) {
            case CreateNotify:  // its title may come after it is mapped
                XSelectInput(pantalla, evento.xcreatewindow.window, PropertyChangeMask);
                break;
            case MapNotify:
                if (hallada(evento.xmap.window)) return 0;
                break;
            case PropertyNotify:
                if (evento.xproperty.atom == nombreutf8 && hallada(evento.xproperty.window)) return 0;
                break;
            default:
                break;
        }
    }
}

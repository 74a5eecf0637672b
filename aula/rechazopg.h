#pragma once

#include <string>
#include <string_view>

// A failed connection's message, as libpq words it in its verbose form, split into the server's
// SQLSTATE and the message as the default form would read.
struct RechazoPg {
    std::string sqlstate;  // empty: no refusal of the server's in it (a network failure, a timeout)
    std::string mensaje;
};

// The server's refusal reads "<severity>:  <SQLSTATE>: <text>", after libpq's own words and the
// configured host, which cannot hold that shape; the text (where a typed name may appear) comes
// after the code, so the first code found is the server's. What the verbose form adds after the
// server's line (the source location) is left out, and so is the code.
RechazoPg leerrechazo(std::string_view verboso);

/// How GraphQL text is laid out.
#pragma once

enum class Formatting {
    None,      ///< Compact, on one line.
    Indented,  ///< One field a line.
};

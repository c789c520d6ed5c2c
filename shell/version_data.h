/* The byline of the version data, shared by the program and its Windows
   version resource, so it stays plain preprocessor text. */
#pragma once

#define VORNEL_LONG_VERSION "Vornel 4.0, copyright 2026 the Vornel developers"

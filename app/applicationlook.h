#pragma once

// What every window of the program shares and takes from the application
// object: the style, the icon, the desktop entry and the gothic. Set once the
// application object exists, by the program and by its benchmarks alike, so
// that the benchmarks measure the windows a user sees.
void dressApplication();

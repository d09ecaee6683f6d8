#pragma once
// Presenting an entry in the result window.

// Hides the result window's optional tools and empties its search box.
void ResetResultTools();

// The 361-row plane-load envelope of the ply 1500/1200/40/200/70 by the
// criterion numbered `criterion` (1 maximum stress, 2 Tsai-Hill, 3 Tsai-Wu),
// with the criteria's sine and cosine from the C library; returns one of its
// values, so that the work cannot be left out.
#pragma once

float c_library_plane_envelope(int criterion, float k1, float k2);

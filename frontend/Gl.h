// Gl: the one place the frontend takes the OpenGL ES 3 declarations from.
#pragma once

#include <GLES3/gl3.h>

/*
 * Asks GL for its largest texture side, starting from 0 for a query that writes nothing.
 */
#include "engine/render/GraphicsLimits.h"

#include <GLES2/gl2.h>

namespace dugout {

int maxTextureSize() {
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

}  // namespace dugout

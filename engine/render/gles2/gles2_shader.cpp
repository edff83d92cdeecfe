// Compiling and linking the sprite program; GL's own info log goes to the engine log on failure.
#include "engine/render/gles2/gles2_shader.h"

#include <string>

#include "engine/base/log.h"

namespace engine::gles2 {
namespace {

// The tint arrives straight (as nodes hold it) and is premultiplied here; textures are uploaded
// premultiplied, so the blend stays ONE, ONE_MINUS_SRC_ALPHA and the frame's alpha stays opaque.
const char* const kVertexSource = R"(#version 100
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_transform;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    v_texCoord = a_texCoord;
    v_color = vec4(a_color.rgb * a_color.a, a_color.a);
    gl_Position = vec4(a_position * u_transform.xy + u_transform.zw, 0.0, 1.0);
}
)";

const char* const kFragmentSource = R"(#version 100
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

std::string shaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0) glGetShaderInfoLog(shader, length, nullptr, text.data());
    return text;
}

std::string programLog(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0) glGetProgramInfoLog(program, length, nullptr, text.data());
    return text;
}

GLuint compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    if (shader == 0) return 0;
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        logEngineWarning("GLES2: %s shader does not compile: %s",
                         type == GL_VERTEX_SHADER ? "vertex" : "fragment",
                         shaderLog(shader).c_str());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

SpriteProgram::~SpriteProgram() {
    if (program_ != 0) glDeleteProgram(program_);
}

bool SpriteProgram::build() {
    GLuint vertex = compile(GL_VERTEX_SHADER, kVertexSource);
    GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragmentSource);
    if (vertex == 0 || fragment == 0) {
        if (vertex != 0) glDeleteShader(vertex);
        if (fragment != 0) glDeleteShader(fragment);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glBindAttribLocation(program, kPositionSlot, "a_position");
    glBindAttribLocation(program, kTexCoordSlot, "a_texCoord");
    glBindAttribLocation(program, kColorSlot, "a_color");
    glLinkProgram(program);
    // The program keeps what it needs; the shader objects can go now.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        logEngineWarning("GLES2: sprite program does not link: %s", programLog(program).c_str());
        glDeleteProgram(program);
        return false;
    }
    program_ = program;
    transformUniform_ = glGetUniformLocation(program_, "u_transform");
    samplerUniform_ = glGetUniformLocation(program_, "u_texture");
    return true;
}

void SpriteProgram::use(float designWidth, float designHeight, const float (&area)[4]) const {
    glUseProgram(program_);
    // Design (0..w, 0..h), y up, onto the area's part of clip space (-1..1): the exact-fit
    // stretch.
    glUniform4f(transformUniform_, 2.0f * area[2] / designWidth, 2.0f * area[3] / designHeight,
                2.0f * area[0] - 1.0f, 2.0f * area[1] - 1.0f);
    glUniform1i(samplerUniform_, 0);
}

}  // namespace engine::gles2

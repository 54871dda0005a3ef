#pragma once

// The window backend: an SDL window with an OpenGL 3.3 core context. It is the only place that
// sees SDL, GL, stb or fontconfig, so the engine and the game build and test without them. A
// program that wires it includes this header.
//  - SdlWindow: the window, its context, the event pump and vsync.
//  - InputFeed: mouse and touch events into Engine::Input.
//  - SteadyClock (Engine::Clock): real time, paced to the target frame rate.
//  - GlRenderer: the scene's shape renderers for every camera, lit and depth tested.
//  - GlUiRenderer: the interface canvases over the frame, texts from a glyph atlas.
//  - TtfTextMetrics (Engine::UI::ITextMetrics): the real font's advances for interface layout.
//  - ScreenCapture: copies of what the window shows, written as PNG.

#include "backend/sdl_gl/GlRenderer.h"
#include "backend/sdl_gl/GlUiRenderer.h"
#include "backend/sdl_gl/InputFeed.h"
#include "backend/sdl_gl/ScreenCapture.h"
#include "backend/sdl_gl/SdlWindow.h"
#include "backend/sdl_gl/SteadyClock.h"
#include "backend/sdl_gl/TtfTextMetrics.h"

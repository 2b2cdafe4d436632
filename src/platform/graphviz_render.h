#pragma once

#include <QString>

// Graphviz's own types, kept out of the callers' sight.
struct GVC_s;

namespace quorvane {

// What rendering one graph gave: the SVG document, or why there is none.
struct GraphvizResult {
    QString svg;
    QString errorText;  // empty when svg holds the drawing
};

// Lays out graphs written in the dot language with the dot layout and renders them as SVG, in
// this process through the Graphviz library. One renderer serves a whole documentation build:
// the context loads the library's plugins once, and a build draws thousands of small graphs.
//
// Measured on 1,000 neighbourhood-sized graphs (3 to 8 tables with key column rows): 0.41 to
// 0.44 s in all in this process, against 0.44 to 0.50 s for one run of the dot program fed all
// of them as one stream, before the splitting of its output into drawings; and the program
// reports an error for the stream rather than for the graph. A context per graph instead of one
// adds about 0.16 ms a graph, 40 %.
//
// The library keeps global state and is not thread-safe: use a renderer from one thread, and
// have one alive at a time. While it lives, the library's messages go to its own store rather
// than to standard error, so that a warning about a graph does not reach the terminal.
class GraphvizRenderer {
  public:
    GraphvizRenderer();
    ~GraphvizRenderer();
    GraphvizRenderer(const GraphvizRenderer&) = delete;
    GraphvizRenderer& operator=(const GraphvizRenderer&) = delete;

    // The SVG drawing of the graph dotText describes (UTF-8 text once encoded).
    GraphvizResult renderSvg(const QString& dotText);

  private:
    GVC_s* context_;
    int previousErrorLevel_;
};

}  // namespace quorvane

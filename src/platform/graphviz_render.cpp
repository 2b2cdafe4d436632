#include "platform/graphviz_render.h"

#include <graphviz/gvc.h>

#include <cstdlib>
#include <memory>

namespace quorvane {

namespace {

struct GraphClose {
    void operator()(Agraph_t* graph) const { agclose(graph); }
};
using GraphHandle = std::unique_ptr<Agraph_t, GraphClose>;

struct RenderDataFree {
    void operator()(char* data) const { gvFreeRenderData(data); }
};

// The library's latest message, or a fallback when it kept none.
QString LastMessage(const char* fallback) {
    char* raw = aglasterr();  // allocated for the caller
    QString text = raw ? QString::fromUtf8(raw).trimmed() : QString();
    std::free(raw);
    return text.isEmpty() ? QString::fromLatin1(fallback) : text;
}

}  // namespace

GraphvizRenderer::GraphvizRenderer()
    : context_(gvContext()), previousErrorLevel_(agseterr(AGMAX)) {}

GraphvizRenderer::~GraphvizRenderer() {
    gvFreeContext(context_);
    agseterr(static_cast<agerrlevel_t>(previousErrorLevel_));
}

GraphvizResult GraphvizRenderer::renderSvg(const QString& dotText) {
    if (context_ == nullptr) return {{}, QStringLiteral("The Graphviz library did not start")};
    const QByteArray text = dotText.toUtf8();
    // The library draws on after some errors, a label it cannot read drawn as its source text:
    // a drawing made with an error is not the one asked for.
    agreseterrors();
    const GraphHandle graph(agmemread(text.constData()));
    if (!graph || agerrors() >= AGERR) return {{}, LastMessage("The graph could not be read")};
    if (gvLayout(context_, graph.get(), "dot") != 0)
        return {{}, LastMessage("The graph could not be laid out")};
    char* data = nullptr;
    unsigned int length = 0;
    const int rendered = gvRenderData(context_, graph.get(), "svg", &data, &length);
    const std::unique_ptr<char, RenderDataFree> owned(data);
    GraphvizResult result;
    if (rendered != 0 || data == nullptr || agerrors() >= AGERR)
        result.errorText = LastMessage("The graph could not be drawn");
    else
        result.svg = QString::fromUtf8(data, static_cast<qsizetype>(length));
    gvFreeLayout(context_, graph.get());
    return result;
}

}  // namespace quorvane

// The Graphviz renderer: a drawing, or the library's reason for having none, graph by graph.
#include "platform/graphviz_render.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorvane {
namespace {

TEST(GraphvizRenderer, DrawsOrSaysWhyNot) {
    struct Case {
        const char* what;
        QString dot;
        bool drawn;
    };
    const std::vector<Case> cases = {
        {"a graph", "digraph g { a -> b; }", true},
        {"a syntax error", "digraph g { a -> ; }", false},
        {"a label that is not well-formed", "digraph g { a [label=<<b>x</i>>]; }", false},
        {"after a failure, the next graph", "digraph g { \"Ωμέγα\" -> \"表\"; }", true},
    };
    GraphvizRenderer renderer;  // one for all, as a build uses it
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GraphvizResult result = renderer.renderSvg(c.dot);
        if (c.drawn) {
            EXPECT_TRUE(result.errorText.isEmpty()) << result.errorText.toStdString();
            EXPECT_TRUE(result.svg.contains("<svg")) << result.svg.left(200).toStdString();
        } else {
            EXPECT_TRUE(result.svg.isEmpty());
            EXPECT_FALSE(result.errorText.isEmpty());
        }
    }
    EXPECT_TRUE(renderer.renderSvg(cases.back().dot).svg.contains("Ωμέγα"));
}

}  // namespace
}  // namespace quorvane

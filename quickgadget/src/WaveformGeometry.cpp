/*
 * Builds the waveform as one scene-graph geometry node. Setters and setSamples store values on the
 * GUI thread and call update(). updatePaintNode then sizes the vertex buffer for the current mode
 * and sample count, pushes a changed colour into the material, and writes each sample's bar as a
 * line pair or as two triangles.
 */
#include "QuickGadget/WaveformGeometry.h"

#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>

#include <algorithm>
#include <cmath>
#include <utility>

namespace QuickGadget {

namespace {

// The floor keeps a near-silent sample visible: at height 100 a sample of 0.01 gives 1 pixel,
// raised to 2.
constexpr qreal kMinimumBarHeight = 2.0;

struct Drawing {
    unsigned int mode;
    int verticesPerSample;
};

// Vertices per sample: a line needs two points, a filled rectangle two triangles of three points
// each, and zero vertices draws nothing.
Drawing drawingFor(int barWidth) {
    if (barWidth <= 0)
        return {QSGGeometry::DrawTriangles, 0};
    if (barWidth == 1)
        return {QSGGeometry::DrawLines, 2};
    return {QSGGeometry::DrawTriangles, 6};
}

} // namespace

WaveformGeometry::WaveformGeometry(QQuickItem* parent)
    : QQuickItem(parent) {
    // Without this flag the scene graph never calls updatePaintNode.
    setFlag(ItemHasContents);
}

void WaveformGeometry::setWaveColor(const QColor& color) {
    if (m_waveColor == color)
        return;
    m_waveColor = color;
    // The flag tells the next updatePaintNode to set the material's colour; the other setters only
    // cause the vertices to be rewritten.
    m_colorChanged = true;
    emit waveColorChanged();
    update();
}

void WaveformGeometry::setBarWidth(int width) {
    if (m_barWidth == width)
        return;
    m_barWidth = width;
    emit barWidthChanged();
    update();
}

void WaveformGeometry::setBarStep(double step) {
    if (m_barStep == step)
        return;
    m_barStep = step;
    emit barStepChanged();
    update();
}

void WaveformGeometry::setSamples(QList<qreal> samples) {
    m_samples = std::move(samples);
    emit sampleCountChanged();
    update();
}

// Bar heights scale with the item's height, so a height change has to rebuild the vertices.
void WaveformGeometry::onHeightChanged() {
    update();
}

QSGNode* WaveformGeometry::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    const Drawing drawing = drawingFor(m_barWidth);
    // For example, 100 samples at barWidth 3 need 6 × 100 = 600 vertices.
    const int vertexCount = drawing.verticesPerSample * sampleCount();

    // The node is made once and owns its geometry and material, so the scene graph frees them with
    // the node; later calls reuse both.
    auto* node = static_cast<QSGGeometryNode*>(oldNode);
    if (!node) {
        node = new QSGGeometryNode;
        auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), vertexCount);
        geometry->setLineWidth(1);
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
        auto* material = new QSGFlatColorMaterial;
        material->setColor(m_waveColor);
        node->setMaterial(material);
        node->setFlag(QSGNode::OwnsMaterial);
    }
    QSGGeometry* geometry = node->geometry();
    geometry->setDrawingMode(drawing.mode);
    // Reallocates only when the count differs, such as after a new sample list or a switch between
    // lines and triangles.
    if (geometry->vertexCount() != vertexCount)
        geometry->allocate(vertexCount);

    if (m_colorChanged) {
        static_cast<QSGFlatColorMaterial*>(node->material())->setColor(m_waveColor);
        node->markDirty(QSGNode::DirtyMaterial);
        m_colorChanged = false;
    }
    // Returns after the mode and colour updates, so an empty waveform still keeps a valid node
    // with zero vertices.
    if (vertexCount == 0)
        return node;

    const qreal itemHeight = height();
    const qreal mid = itemHeight / 2.0;
    const qreal barWidth = m_barWidth;
    QSGGeometry::Point2D* vertex = geometry->vertexDataAsPoint2D();
    for (qsizetype i = 0; i < m_samples.size(); ++i) {
        // half is half the bar height: at height 80 a sample of -0.5 gives |80 × -0.5| = 40, so
        // the bar runs from 20 to 60 around mid 40.
        const qreal half = std::max(kMinimumBarHeight, std::abs(itemHeight * m_samples[i])) / 2.0;
        const float top = static_cast<float>(mid - half);
        const float bottom = static_cast<float>(mid + half);
        const qreal step = static_cast<qreal>(i) * m_barStep;
        if (drawing.verticesPerSample == 2) {
            // A line bar sits one pixel right of its step position: sample 2 with barStep 8 is
            // drawn at x = 17.
            const float x = static_cast<float>(1.0 + step);
            (vertex++)->set(x, top);
            (vertex++)->set(x, bottom);
        } else {
            // The two triangles (x,top)-(x2,top)-(x2,bottom) and (x,top)-(x2,bottom)-(x,bottom)
            // together fill the rectangle from step to step + barWidth.
            const float x = static_cast<float>(step);
            const float x2 = static_cast<float>(step + barWidth);
            (vertex++)->set(x, top);
            (vertex++)->set(x2, top);
            (vertex++)->set(x2, bottom);
            (vertex++)->set(x, top);
            (vertex++)->set(x2, bottom);
            (vertex++)->set(x, bottom);
        }
    }
    // Marks the geometry as changed so the renderer uses the rewritten vertices instead of keeping
    // the old bars.
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

} // namespace QuickGadget

#pragma once
// A picture of the game by resource name ("wappen1", "kopf0", …), drawn from
// pictures/<name>.svg in the program folder and scaled to fit. Without a file
// the field shows an empty gilt frame, so a missing picture never leaves a
// hole in a screen.

#include <QString>
#include <QWidget>

class QSvgRenderer;

namespace valdor {

// The file of a named picture, whether it exists or not.
QString BildDatei(const QString& name);

class BildFeld : public QWidget {
    Q_OBJECT
public:
    explicit BildFeld(QWidget* parent = nullptr);

    void setBild(const QString& name);
    const QString& bild() const { return name_; }
    bool geladen() const;

signals:
    void geklickt();
    void doppelgeklickt();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QString name_;
    QSvgRenderer* svg_ = nullptr;
};

}  // namespace valdor

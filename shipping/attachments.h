// Files labels and error answers as attachments of the document.
#pragma once

#include "shipping/shipment.h"

namespace kzo::shipping {

struct Attachment {
    QString group;
    QString extension;
    QString originalName;
    // What follows the time in the file's name; when empty, "_" and the attachment's key.
    QString nameEnding;
};

void fileBytes(const Shipment& shipment, const Attachment& attachment, const QByteArray& bytes);
// A text that is empty or no Base64 is an error.
void fileBase64(const Shipment& shipment, const Attachment& attachment, const QString& base64);
void fileErrorText(const Shipment& shipment, const QString& group, const QString& text,
                   const QString& originalName = {});

struct Label {
    QString barcode;
    QString imageBase64;
};

// Registers every barcode before it files the first image, so that a bad image loses no barcode.
void registerLabels(const Shipment& shipment, const QList<Label>& labels, const QString& extension);

} // namespace kzo::shipping

#pragma once

#include "framework/C_Form5.h"

#include <QString>

namespace korva {

// The e-document centre. Only the entry points other screens call are
// declared so far; the centre itself is not built yet.
class TF_eDoc : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_eDoc(QWidget* parent = nullptr);

    // Prints (true) or previews the freight letters of the selected CT-e:
    // tells the user that "Carta Frete" is not in this version.
    void imprimeCartaFrete(bool p_imprimir);
    // Prints (true) or previews the fuelling report of the selected CT-e'
    // trips: tells the user that "Abastecimento da Viagem" is not in this version.
    void previewAbastecimentoViagem(bool p_imprimir);
    // The load lists of key 14 of the selection table: tells the user that
    // "eDoc" is not in this version.
    void gerenciarRomaneio();
    // The manifests of key 16 of the selection table: tells the user that
    // "eDoc" is not in this version.
    void gerenciarMDFe();

    // The invoicing date the caller works on, when its date control is on.
    int vParametroDataFaturamento = 0;
    QString vDataFaturamento;
    double vCodigoEmpresa = 0;
};

// Exists while the centre is open.
extern TF_eDoc* F_eDoc;

} // namespace korva

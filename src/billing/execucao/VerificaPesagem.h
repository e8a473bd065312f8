#pragma once

#include <QObject>
#include <QVariant>

namespace korva {

namespace db {
class Query;
}

// The weighing check before a load list is invoiced: its datasets and its
// steps. The invoicing screen holds one and runs it from its run; the
// weighing dialog reads its datasets and limits.
class VerificaPesagem : public QObject {
    Q_OBJECT
public:
    // The three datasets are the holder's (the invoicing screen's); they get
    // their SQL here. Without them the check makes its own.
    VerificaPesagem(db::Query* pesagem, db::Query* pesoRomaneios, db::Query* pesoTipoFrota, QObject* parent);
    explicit VerificaPesagem(QObject* parent = nullptr);

    db::Query* Q_Pesagem;
    db::Query* Q_PesoRomaneios;
    db::Query* Q_PesoTipoFrota;

    // What the check reads of the load list's row and the company parameters.
    struct Romaneio {
        double SEQUENCIAL_ROMANEIO = 0;
        QVariant ID_PESAGEM;
        double OBRIGA_CONFERENCIA_PESAGEM = 0;
        double CODIGO_EMPRESA = 0;
    };
    struct Parametros {
        double DESABILITAR_PESAGEM_BALANCAO = 0;
        double PESO_MAXIMO_BALANCAO = 0;
        double PESO_MINIMO_BALANCAO = 0;
    };

    // Returns when the load list may be invoiced; raises the silent abort
    // otherwise (after its message, when it has one).
    void Executa(const Romaneio& romaneio, const Parametros& parametros);

    // The band's limits in force: the fleet type's when Q_PesoTipoFrota has a
    // row, else the company's.
    double LimiteMaior() const;
    double LimiteMenor() const;
    const Romaneio& romaneio() const { return m_romaneio; }
    const Parametros& parametros() const { return m_parametros; }

    // Opens Q_PesoRomaneios and Q_PesoTipoFrota for the weighing of Q_Pesagem.
    void AbrePesoRomaneios();

private:
    void VerificaCompleta();
    Romaneio m_romaneio;
    Parametros m_parametros;
};

} // namespace korva

#pragma once

#include "billing/faturamento/U_Faturamento.h"
#include "db/Query.h"
#include "support/Faturamento.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"

#include "ui/DataSource.h"
#include "ui/SpeedButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <map>
#include <memory>

namespace korva::test {

// Shows the screen as its menu does, the box kept on the company chosen.
inline void mostra(TF_Faturamento& t)
{
    if (t.isVisible())
        return;
    const int empresa = t.combo_empresas->currentIndex();
    UiDriver::activate(&t);
    t.combo_empresas->setCurrentIndex(empresa);
}

// The screen lists load lists of every state for the company of its box.
inline void listaTodosOsEstados(TF_Faturamento& t)
{
    for (QCheckBox* c : {t.cbPendentes, t.cbAptosFaturar, t.cbFaturados, t.cbAutorizados}) {
        const QSignalBlocker b(c);
        c->setChecked(true);
    }
    t.combo_empresasCloseUp(t.combo_empresas);
    t.B_LocalizaClick(t.B_Localiza);
}

// The invoicing screen on a real database with the server's clock fixed.
// Each test names its own companies, so rows of other tests of the suite
// never show.
class FaturamentoFixture : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        dados = std::make_unique<DadosFaturamento>(session());
        relogio(QDateTime(QDate(2026, 3, 11), QTime(10, 0)));
    }

    void TearDown() override
    {
        if (tela)
            tela->Timer1->stop();
        F_Faturamento = nullptr;
        tela.reset();
        dados.reset();
        DbTest::TearDown();
    }

    void relogio(const QDateTime& agora)
    {
        exec(QStringLiteral("SELECT set_config('korva.data_servidor', '%1', false)")
                 .arg(agora.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
    }

    void empresaDaSessao(double codigo)
    {
        exec(QStringLiteral("SELECT korva.pkg_korva__set_empresa(%1)").arg(codigo));
    }

    // Creates the screen (after the companies exist) with the box on empresa.
    TF_Faturamento& abre(double empresa)
    {
        tela = std::make_unique<TF_Faturamento>();
        F_Faturamento = tela.get();
        escolhe(empresa);
        return *tela;
    }

    void escolhe(double empresa)
    {
        ASSERT_TRUE(tela->Q_Empresa->locate(QStringLiteral("CODIGO_EMPRESA"), empresa));
        tela->combo_empresas->setCurrentIndex(tela->Q_Empresa->recNo() - 1);
    }

    // The rows of Q_Romaneio: load list -> TIPO_ROMANEIO.
    std::map<double, QString> tipos()
    {
        std::map<double, QString> m;
        db::Query& q = *tela->Q_Romaneio;
        for (int r = 0; r < q.recordCount(); ++r)
            m[q.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).valueAt(r).toDouble()] =
                q.fieldByName(QStringLiteral("TIPO_ROMANEIO")).valueAt(r).toString();
        return m;
    }

    static QDateTime hoje(int hora = 8) { return QDateTime(QDate(2026, 3, 11), QTime(hora, 0)); }

    std::unique_ptr<DadosFaturamento> dados;
    std::unique_ptr<TF_Faturamento> tela;
};

// The invoicing run's closing message.
inline const QString kConcluido = QStringLiteral("Processamento Concluído!");

// A count or value in the module's plain integer format.
inline QString n(double v) { return QString::number(v, 'f', 0); }

// The vehicle and seal of a load list ready for invoicing.
inline const Campos kTransporte = {{"placa_veiculo", "ABC1D23"}, {"uf_placa", "SP"}, {"numero_lacre", "L-1"}};

} // namespace korva::test

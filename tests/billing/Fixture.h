#pragma once

#include "billing/faturamento/U_Faturamento.h"
#include "db/Query.h"
#include "support/Faturamento.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"

#include "ui/DataSource.h"
#include "ui/SpeedButton.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace korva::test {

// A row of a drop-down box chosen as a user does: the list opened with F4,
// the row reached with the arrows, then Enter (the box reports the choice
// even when the row was already the box's).
inline void escolheNaCaixa(QComboBox* caixa, int linha)
{
    if (!caixa->isVisible() || !caixa->isEnabled()) {
        ADD_FAILURE() << "box " << caixa->objectName().toStdString() << " is "
                      << (caixa->isVisible() ? "disabled" : "hidden");
        return;
    }
    UiDriver::press(Qt::Key_F4, caixa);
    QAbstractItemView* lista = caixa->view();
    if (!lista->isVisible()) {
        ADD_FAILURE() << "the list of " << caixa->objectName().toStdString() << " did not open";
        return;
    }
    UiDriver::press(Qt::Key_Home, lista);
    for (int i = 0; i < linha; ++i)
        UiDriver::press(Qt::Key_Down, lista);
    UiDriver::press(Qt::Key_Return, lista);
}

// A check box ticked (or unticked) as a user does: a click on its square.
inline void marcaCaixa(QCheckBox* caixa, bool marcada = true)
{
    if (caixa->isChecked() == marcada)
        return;
    if (!caixa->isVisible() || !caixa->isEnabled()) {
        ADD_FAILURE() << "check box " << caixa->objectName().toStdString() << " is "
                      << (caixa->isVisible() ? "disabled" : "hidden");
        return;
    }
    QStyleOptionButton opcao;
    opcao.initFrom(caixa);
    UiDriver::clickAt(caixa, caixa->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opcao, caixa).center());
}

// A tab chosen as a user does: a click on its title.
inline void abreAba(QTabWidget* abas, QWidget* aba)
{
    const int i = abas->indexOf(aba);
    QTabBar* barra = abas->tabBar();
    if (!barra->isVisible() || !abas->isTabVisible(i) || !abas->isTabEnabled(i)) {
        ADD_FAILURE() << "tab " << aba->objectName().toStdString() << " cannot be chosen";
        return;
    }
    UiDriver::clickAt(barra, barra->tabRect(i).center());
}

// A row of a grid clicked as a user does (in its second column, clear of
// the tick).
inline void clicaLinha(QTableView* grade, int linha)
{
    const QModelIndex celula = grade->model()->index(linha, 1);
    grade->scrollTo(celula);
    UiDriver::clickAt(grade->viewport(), grade->visualRect(celula).center());
}

// A row of a selection grid ticked as a user does (when not yet ticked): the
// row clicked, the tick's cell reached with the left arrow, Space.
inline void marcaLinha(QTableView* grade, int linha)
{
    if (grade->model()->index(linha, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
        return;
    clicaLinha(grade, linha);
    UiDriver::press(Qt::Key_Left, grade);
    UiDriver::press(Qt::Key_Space, grade);
}

// Shows the screen as its menu does; its show puts the box on the session's
// company, so the user then picks the company the test chose.
inline void mostra(TF_Faturamento& t)
{
    if (t.isVisible())
        return;
    const int empresa = t.combo_empresas->currentIndex();
    UiDriver::activate(&t);
    if (t.combo_empresas->currentIndex() != empresa)
        escolheNaCaixa(t.combo_empresas, empresa);
}

// The screen shown listing load lists of every state for the company of its
// box: the company picked in the box (which reads its settings and
// searches), the four boxes ticked, the search pressed.
inline void listaTodosOsEstados(TF_Faturamento& t)
{
    const int empresa = t.combo_empresas->currentIndex();
    if (!t.isVisible())
        UiDriver::activate(&t);
    escolheNaCaixa(t.combo_empresas, empresa);
    for (QCheckBox* c : {t.cbPendentes, t.cbAptosFaturar, t.cbFaturados, t.cbAutorizados})
        marcaCaixa(c);
    UiDriver::pressButton(t.B_Localiza);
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

    // The system's one settings row, written before a show reads it.
    void configura(const QString& formaFaturamento)
    {
        exec(QStringLiteral("DELETE FROM korva.config_korva"));
        exec(QStringLiteral("INSERT INTO korva.config_korva (ativa_log_auditoria, forma_faturamento) VALUES (0, '%1')")
                 .arg(formaFaturamento));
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

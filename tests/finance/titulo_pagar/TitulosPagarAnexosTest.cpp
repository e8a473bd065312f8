// The files of a payable title on the real database, from the list's
// "&Altera" and the detail's "Anexos" tab: the editor's checks, the bytes
// written with the row and kept by a description change, opening a stored
// file inside the private folder, deleting, and the inbound invoice's window.
#include "core/PastaPrivada.h"
#include "core/Shell.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "finance/titulo_pagar/U_Titulo_Pagar.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBMemo.h"
#include "ui/DataSource.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace korva;

namespace titulos_pagar_anexos_teste {

// Drives the attachment windows of a payable title through the real forms, then checks the outcome
// with direct SQL and by reading the opened files back. Rows are found by their offset from base,
// a number that differs from test to test. A test opens the list with abreLista and hands altera a
// callback, which runs inside the click on B_Altera while the detail is modal. Windows, questions
// and file choices are scripted on ScriptedDialogs before the click that raises them. Where a test
// opens a stored file, Abridor stands in as the Shell and records the path.
QString n(double v) { return QString::number(v, 'f', 0); }

// The files handed to the desktop, instead of opening them.
class Abridor : public Shell {
public:
    // Registers itself as the Shell on construction, so an Abridor has to exist before the first
    // click on a file cell and outlive the last one.
    Abridor() { Shell::setInstance(this); }
    // Takes the registration back, since the object lives on the test's stack and the Shell would
    // otherwise keep a pointer to it.
    ~Abridor() override { Shell::setInstance(nullptr); }
    bool open(const QString& file) override
    {
        // Paths are kept in click order, which lets a test match the entry at position i with its
        // click i. Returning true reports the file as opened.
        abertos << file;
        return true;
    }
    bool print(const QString&) override { return false; }
    QStringList abertos;
};

// Bytes no text encoding keeps as they are.
QByteArray binario()
{
    // The nine header characters come from a C string, which ends at its first zero byte. The zero
    // value must therefore be appended afterwards, not written in the literal.
    QByteArray b("%PDF-1.4\n");
    // Adds each byte value from 0 to 255 once, giving 9 + 256 = 265 bytes. A conversion to text,
    // or a stop at the zero byte, would show up in the comparison.
    for (int i = 0; i < 256; ++i)
        b.append(char(i));
    return b;
}

// Company k with the title O1 (1.000,00) of the inbound invoice base + 10,
// and the invoice base + 11 that nothing is attached to.
class TitulosPagarAnexosTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The titles' dates are fixed; the list reads them against the server's day.
        exec(QStringLiteral("SELECT set_config('korva.data_servidor', '2026-12-16 10:00:00', false)"));
        // Counts the tests run in this process, so each gets its own keys: the first has company
        // 941 and base 9401000, the second 942 and 9402000. The offsets used here stay below 1000,
        // so the ranges do not meet.
        static int k = 0;
        ++k;
        empresa = 940 + k;
        base = 9400000.0 + k * 1000;
        // The settings row is added only when the table is empty. scalar hands the count back as
        // text, hence the comparison with "0".
        if (scalar(QStringLiteral("SELECT count(*) FROM korva.config_korva")) == QLatin1String("0"))
            exec(QStringLiteral("INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)"));
        // There is no WHERE, so the settings are put back for whatever row was found, including
        // one that an earlier test changed.
        ownerExec(QStringLiteral("UPDATE korva.config_korva SET plano_contas_unificado = 0, aprovacao_pagamento = 0,"
                                 " data_sistema_custo_ne = NULL"));
        // n writes the keys without exponent or decimals, so 9401000 reaches the SQL in full.
        const QString e = n(empresa), b = n(base);
        // Rows that others refer to go in first: species, entity and supplier, then the invoices,
        // then the title. %1 is the company, %2 is base and %3 is k. The staff row is keyed by the
        // session user, which does not change with k, so an older one is deleted before the
        // insert. The currency and the user's company link may exist already and are left as they
        // are.
        exec(QStringLiteral(
                 "INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$') ON CONFLICT DO NOTHING;"
                 "DELETE FROM korva_rh.funcionario WHERE username = upper(session_user);"
                 "INSERT INTO korva_rh.funcionario (username, codigo_funcionario, visualizar_titulo_pagar)"
                 " VALUES (upper(session_user), %2 + 1, 1);"
                 "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (%1, 'Empresa %1', 1);"
                 "INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES (upper(session_user), %1)"
                 " ON CONFLICT DO NOTHING;"
                 "INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)"
                 " VALUES (%2 + 1, 'A%3', 'Nota');"
                 "INSERT INTO korva_fin.especie_titulo_usuario (sequencial_especie_titulo, usuario)"
                 " VALUES (%2 + 1, upper(session_user));"
                 "INSERT INTO korva_ven.entidade (id_entidade, ativa) VALUES (%2 + 1, 1);"
                 "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, tipo_pessoa, situacao, id_entidade)"
                 " VALUES (%2 + 1, 'EMBALAGENS SUL PACK SA', '60701190000104', 'J', 'A', %2 + 1);"
                 "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao) VALUES (%2 + 1, 'Embalagens');"
                 "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, especie, serie, data_entrada,"
                 " data_emissao, sequencial_categoria, valor_total, codigo_empresa, codigo_fornecedor) VALUES"
                 " (%2 + 10, 6101, 'NFE', '1', '2026-12-02', '2026-12-01', %2 + 1, 1000, %1, %2 + 1),"
                 " (%2 + 11, 6102, 'NFE', '1', '2026-12-02', '2026-12-01', %2 + 1, 400, %1, %2 + 1);"
                 "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,"
                 " codigo_fornecedor, sequencial_especie_titulo, numero_titulo, data_emissao, data_vencimento_original,"
                 " data_vencimento, valor, codigo_indice, origem, usuario_criacao, situacao_aprovacao, numero_titulo_banco,"
                 " sequencial_nota_entrada) VALUES (%2 + 101, %1, %1, %2 + 1, %2 + 1, 'O1', '2026-12-01', '2027-01-10',"
                 " '2027-01-15', 1000, 1, 'M', upper(session_user), 'N', '.', %2 + 10);")
                 .arg(e, b, QString::number(k)));
        // Comes after the seed, so the company named here already has its row and its link to the
        // user.
        exec(QStringLiteral("SELECT korva.pkg_korva__set_empresa(%1)").arg(e));
    }

    void TearDown() override
    {
        // These rows are found by user and not by k, so a later test of the same user would meet
        // them. They go before the base class ends the test.
        exec(QStringLiteral("DELETE FROM korva_fin.especie_titulo_usuario WHERE usuario = upper(session_user);"
                            "DELETE FROM korva_rh.funcionario WHERE username = upper(session_user)"));
        // The list belonged to the test body and is destroyed by the time TearDown runs, so the
        // global must not go on pointing to it.
        F_Titulo_Pagar = nullptr;
        DbTest::TearDown();
    }

    // The caller owns the list; F_Titulo_Pagar only borrows it and is set before show, so the
    // form's code can already find it through the global.
    std::unique_ptr<TF_Titulo_Pagar> abreLista()
    {
        auto lista = std::make_unique<TF_Titulo_Pagar>();
        F_Titulo_Pagar = lista.get();
        lista->show();
        lista->Combo_Empresa->setKeyValue(empresa);
        // The handler is called directly with the combo as its sender, standing for the user
        // closing the drop-down after the choice.
        lista->Combo_EmpresaCloseUp(lista->Combo_Empresa);
        return lista;
    }

    // "&Altera" on O1, the detail on the tab named aba, driven by drive, then left unchanged.
    void altera(TF_Titulo_Pagar& lista, test::ScriptedDialogs& dialogs, const QString& aba,
                const std::function<void(TF_Titulo_Pagar_Detalhe&)>& drive)
    {
        // Searches again on each call, so a second run on the same list starts from rows read
        // afresh.
        lista.B_Pesquisa->click();
        ASSERT_TRUE(lista.Q_TituloPagar->locate(QStringLiteral("NUMERO_TITULO"), QStringLiteral("O1")));
        // Scripted ahead of the click below. The captured references stay valid because the
        // handler runs before that click returns.
        dialogs.expectModal([&](QWidget* w) {
            auto* d = qobject_cast<TF_Titulo_Pagar_Detalhe*>(w);
            EXPECT_TRUE(d);
            if (!d)
                return 0;
            QTabBar* abas = d->PageControl1->tabBar();
            // Only a visible tab with the wanted text is clicked. If there is none, the click is
            // skipped and the check after the loop reports the tab that is really open.
            for (int i = 0; i < abas->count(); ++i)
                if (abas->tabText(i) == aba && d->PageControl1->isTabVisible(i))
                    test::UiDriver::clickAt(abas, abas->tabRect(i).center());
            EXPECT_EQ(d->PageControl1->tabText(d->PageControl1->currentIndex()), aba);
            drive(*d);
            // Drops the pending edit of the title first, so the detail closes with nothing left to
            // save.
            lista.Q_TituloPagar->cancel();
            d->close();
            return 0;
        });
        // A disabled button ignores click(), and the scripted detail would then never open. The
        // assertion reports that directly.
        ASSERT_TRUE(lista.B_Altera->isVisible() && lista.B_Altera->isEnabled());
        lista.B_Altera->click();
        dialogs.verify();
    }

    static void clica(QAbstractButton* b)
    {
        // Without this check a click on a disabled button would do nothing, and the failure would
        // surface further on. The object name tells which button it was.
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
        b->click();
    }

    static void clicaCelula(ui::DBGrid* g, int linha, int coluna)
    {
        // Row and column count from 0. The rectangle is in viewport coordinates, so the click
        // below goes to the viewport and not to the grid widget.
        const QRect r = g->visualRect(g->model()->index(linha, coluna));
        ASSERT_TRUE(r.isValid());
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    }

    static void descreve(QWidget* f, ui::DBMemo* m, const QString& texto)
    {
        ASSERT_TRUE(m->isVisible() && m->isEnabled());
        // The memo gets the focus before its text is selected, so the typed text replaces the old
        // description instead of being added to it.
        ui::setActiveControl(f, m);
        m->selectAll();
        test::UiDriver::type(texto, m);
    }

    void anexo(int i, int titulo, const QString& nome, const QByteArray& dados)
    {
        QFile f(pasta.filePath(QStringLiteral("dados")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dados);
        f.close();
        // The bytes travel as hex and are decoded by the database, so zero bytes and quotes in
        // them cannot disturb the statement. With base 9401000, anexo(1, 101, ...) stores row
        // 9401001 on title 9401101 with the description "Anexo 1".
        exec(QStringLiteral("INSERT INTO korva_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar,"
                            " descricao, nome_arquivo, arquivo) VALUES (%1 + %2, %1 + %3, 'Anexo %2', '%4', decode('%5', 'hex'))")
                 .arg(n(base), QString::number(i), QString::number(titulo), nome, QString::fromLatin1(dados.toHex())));
    }

    // The title's attachments as description:file:bytes in hex, in key order.
    QString anexos()
    {
        // string_agg gives NULL when the title has no rows, which the tests compare with an empty
        // QString. The bytes are read as hex so that binary content can be compared as text.
        return scalar(QStringLiteral("SELECT string_agg(concat_ws(':', descricao, nome_arquivo, encode(arquivo, 'hex')), ' '"
                                     " ORDER BY id_titulo_pagar_anexos) FROM korva_fin.titulo_pagar_anexos"
                                     " WHERE sequencial_titulo_pagar = %1")
                          .arg(n(base + 101)));
    }

    // The file is closed when f goes out of scope, so its content is written out by the time the
    // caller uses the path.
    QString arquivo(const QString& nome, const QByteArray& dados)
    {
        const QString caminho = pasta.filePath(nome);
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write(dados);
        return caminho;
    }

    // Both hold whole numbers far below the limit of what a double stores exactly, so adding
    // offsets to them loses nothing.
    double empresa = 0, base = 0;
    QTemporaryDir pasta;
};

TEST_F(TitulosPagarAnexosTest, AFileIsStoredWithItsRowAndADescriptionChangeKeepsIt)
{
    const QByteArray dados = binario();
    const QString contrato = arquivo(QStringLiteral("contrato.pdf"), dados);
    const QString hex = QString::fromLatin1(dados.toHex());
    auto lista = abreLista();
    test::ScriptedDialogs dialogs;
    altera(*lista, dialogs, QStringLiteral("Anexos"), [&](TF_Titulo_Pagar_Detalhe& d) {
        // With no attachment yet there is nothing to change or delete, so adding is the one action
        // offered.
        EXPECT_TRUE(d.B_AdicionaAnexos->isEnabled());
        EXPECT_FALSE(d.B_ModificaAnexos->isEnabled());
        EXPECT_FALSE(d.B_ExcluiAnexos->isEnabled());
        dialogs.expectModal([&](QWidget* w) {
            auto* e = qobject_cast<TF_Titulo_Pagar_Detalhe_Anexos*>(w);
            EXPECT_TRUE(e);
            if (!e)
                return 0;
            EXPECT_EQ(e->windowTitle(), QStringLiteral("Título Pagar Detalhe Anexos"));
            // Each check in its turn keeps the editor open.
            dialogs.expectMessage(
                QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."), ui::Ok,
                ui::MsgType::Error);
            // File and description are both missing here, yet only the file's message is scripted:
            // the file is checked first.
            e->B_Grava->click();
            EXPECT_TRUE(e->isVisible());
            // The answer to the file dialog must be in place before B_Anexo opens it.
            dialogs.expectOpenFile(contrato);
            clica(e->B_Anexo);
            // The field shows the bare name while arquivoAnexado keeps the full path, which is
            // where the bytes are read from on saving.
            EXPECT_EQ(e->DBEdit1->text(), QStringLiteral("contrato.pdf"));
            EXPECT_EQ(e->arquivoAnexado, contrato);
            dialogs.expectMessage(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. "
                                                 "Por favor verifique."),
                                  ui::Ok, ui::MsgType::Error);
            e->B_Grava->click();
            EXPECT_TRUE(e->isVisible());
            descreve(e, e->DBMemo1, QStringLiteral("Contrato de fornecimento"));
            e->B_Grava->click();
            EXPECT_FALSE(e->isVisible());
            return 0;
        });
        clica(d.B_AdicionaAnexos);
        // Read while the detail is still open and the title still in edit: the attachment is
        // stored by its own editor and does not wait for the title.
        EXPECT_EQ(anexos(), QStringLiteral("Contrato de fornecimento:contrato.pdf:") + hex);
        EXPECT_TRUE(d.B_ModificaAnexos->isEnabled());
        EXPECT_EQ(d.cxGridAnexos->model()->rowCount(), 1);

        // Only the description changes: the stored bytes stay.
        dialogs.expectModal([&](QWidget* w) {
            auto* e = qobject_cast<TF_Titulo_Pagar_Detalhe_Anexos*>(w);
            if (!e)
                return 0;
            // No file has been picked in this session of the editor. Saving with this path empty
            // must leave the name and bytes already stored.
            EXPECT_TRUE(e->arquivoAnexado.isEmpty());
            descreve(e, e->DBMemo1, QStringLiteral("Contrato assinado"));
            e->B_Grava->click();
            return 0;
        });
        clica(d.B_ModificaAnexos);
        EXPECT_EQ(anexos(), QStringLiteral("Contrato assinado:contrato.pdf:") + hex);

        // A new file replaces them.
        const QString aditivo = arquivo(QStringLiteral("aditivo.txt"), QByteArray("aditivo 1"));
        dialogs.expectModal([&](QWidget* w) {
            auto* e = qobject_cast<TF_Titulo_Pagar_Detalhe_Anexos*>(w);
            if (!e)
                return 0;
            // The description is not touched this time, so the result must pair the old
            // description with the new name and bytes.
            dialogs.expectOpenFile(aditivo);
            clica(e->B_Anexo);
            e->B_Grava->click();
            return 0;
        });
        clica(d.B_ModificaAnexos);
        EXPECT_EQ(anexos(), QStringLiteral("Contrato assinado:aditivo.txt:") + QString::fromLatin1(QByteArray("aditivo 1").toHex()));

        // Deleting asks first.
        dialogs.expectMessage(QStringLiteral("Deseja excluir registro?"), ui::No);
        // Answering No must leave the row, which the count of 1 confirms before the same click is
        // repeated with Yes.
        clica(d.B_ExcluiAnexos);
        EXPECT_EQ(d.cxGridAnexos->model()->rowCount(), 1);
        dialogs.expectMessage(QStringLiteral("Deseja excluir registro?"), ui::Yes);
        clica(d.B_ExcluiAnexos);
        EXPECT_EQ(anexos(), QString());
        EXPECT_FALSE(d.B_ModificaAnexos->isEnabled());
    });
}

TEST_F(TitulosPagarAnexosTest, OpeningAFileWritesItsBytesUnderItsBareNameInThePrivateFolder)
{
    // guardado is the name stored in the row and aberto the one expected on disk. The cases cover
    // a relative path, an absolute one, backslashes with a drive letter, and a plain name that
    // must stay unchanged.
    const struct Caso {
        const char* guardado;
        const char* aberto;
    } casos[] = {
        {"../x.pdf", "x.pdf"},
        {"/etc/korva/y.txt", "y.txt"},
        {"C:\\Docs\\z.doc", "z.doc"},
        {"nota.xml", "nota.xml"},
    };
    const QByteArray dados = binario();
    int i = 0;
    for (const Caso& c : casos) {
        ++i;
        // The extra last byte, 1 to 4, makes each content different, so opening the wrong row
        // would be noticed.
        anexo(i, 101, QString::fromLatin1(c.guardado), dados + char(i));
    }
    // Declared before the list, so it is destroyed after it and stays registered while the forms
    // exist.
    Abridor shell;
    auto lista = abreLista();
    test::ScriptedDialogs dialogs;
    altera(*lista, dialogs, QStringLiteral("Anexos"), [&](TF_Titulo_Pagar_Detalhe& d) {
        ASSERT_EQ(d.cxGridAnexos->model()->rowCount(), int(std::size(casos)));
        for (int linha = 0; linha < int(std::size(casos)); ++linha) {
            SCOPED_TRACE(casos[linha].guardado);
            clicaCelula(d.cxGridAnexos, linha, 1);
            // Each click must add exactly one path. The assertion also keeps last() from being
            // called on an empty list.
            ASSERT_EQ(shell.abertos.size(), linha + 1);
            const QString aberto = shell.abertos.last();
            // The bare name is joined to PastaPrivada() with no separator between them, and the
            // whole path is compared, so a directory left over from the stored name would fail.
            EXPECT_EQ(aberto, PastaPrivada() + QLatin1String(casos[linha].aberto));
            QFile f(aberto);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), dados + char(linha + 1));
            // Masks out everything but the read bits of group and others; neither may be set on a
            // file written to the private folder.
            EXPECT_EQ(QFileInfo(aberto).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                      QFileDevice::Permissions());
        }
        // The description column opens nothing.
        clicaCelula(d.cxGridAnexos, 0, 0);
        // The count is still that of the cases, so the click on column 0 handed nothing to the
        // Shell.
        EXPECT_EQ(shell.abertos.size(), int(std::size(casos)));
    });
}

TEST_F(TitulosPagarAnexosTest, TheInvoiceWindowListsItsOwnAndItsTitlesFilesOrWarnsWithoutAny)
{
    anexo(1, 101, QStringLiteral("boleto.pdf"), QByteArray("boleto"));
    // The invoice's file hangs on base + 10, the invoice O1 came from. It has the same key offset
    // as the title's file above but lives in another table.
    exec(QStringLiteral("INSERT INTO korva_mat.nota_entrada_anexos (id_nota_entrada_anexos, sequencial_nota_entrada, descricao,"
                        " nome_arquivo, arquivo) VALUES (%1 + 1, %1 + 10, 'DANFE', 'danfe.pdf', 'danfe')")
             .arg(n(base)));
    Abridor shell;
    auto lista = abreLista();
    test::ScriptedDialogs dialogs;
    altera(*lista, dialogs, QStringLiteral("Nota Entrada"), [&](TF_Titulo_Pagar_Detalhe& d) {
        dialogs.expectModal([&](QWidget* w) {
            auto* j = qobject_cast<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada*>(w);
            EXPECT_TRUE(j);
            if (!j)
                return 0;
            EXPECT_EQ(j->windowTitle(), QStringLiteral("Titulo Pagar Detalhe Anexos Nota Entrada"));
            QStringList linhas;
            QAbstractItemModel* m = j->cxGridAnexos->model();
            // Each row becomes origin|description|file name, so one comparison covers both the
            // contents and the order: the invoice's file first, then the title's.
            for (int r = 0; r < m->rowCount(); ++r)
                linhas << m->index(r, 0).data().toString() + u'|' + m->index(r, 1).data().toString() + u'|' +
                              m->index(r, 2).data().toString();
            EXPECT_EQ(linhas, (QStringList{QStringLiteral("Nota Entrada|DANFE|danfe.pdf"),
                                           QStringLiteral("Título - O1|Anexo 1|boleto.pdf")}));
            // This grid has the origin in column 0, so the file name is in column 2, not in column
            // 1 as on the title's own tab.
            clicaCelula(j->cxGridAnexos, 0, 2);
            clicaCelula(j->cxGridAnexos, 1, 2);
            return 0;
        });
        clica(d.B_AnexosNotaEntrada);
        // Guards the two indexed reads below. The files are read after the window has closed, so
        // they must outlast it.
        ASSERT_EQ(shell.abertos.size(), 2);
        QFile danfe(shell.abertos[0]), boleto(shell.abertos[1]);
        ASSERT_TRUE(danfe.open(QIODevice::ReadOnly) && boleto.open(QIODevice::ReadOnly));
        EXPECT_EQ(danfe.readAll(), QByteArray("danfe"));
        EXPECT_EQ(boleto.readAll(), QByteArray("boleto"));
    });

    // The title's only invoice without files: the warning, no window.
    exec(QStringLiteral("DELETE FROM korva_mat.nota_entrada_anexos WHERE sequencial_nota_entrada = %1 + 10;"
                        "DELETE FROM korva_fin.titulo_pagar_anexos WHERE sequencial_titulo_pagar = %1 + 101")
             .arg(n(base)));
    // A separate script for the second run, in which a warning is expected and no window.
    test::ScriptedDialogs vazio;
    altera(*lista, vazio, QStringLiteral("Nota Entrada"), [&](TF_Titulo_Pagar_Detalhe& d) {
        vazio.expectMessage(QStringLiteral("ATENÇÃO! A Nota Fiscal selecionada não possue anexos."), ui::Ok,
                            ui::MsgType::Warning);
        clica(d.B_AnexosNotaEntrada);
    });
}

} // namespace titulos_pagar_anexos_teste

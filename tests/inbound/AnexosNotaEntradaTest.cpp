// The detail's "Anexos" on the real database, from the list's "&Altera": a
// file stored with its row and read back byte for byte, a description change
// that keeps it, a new file that replaces it, a failing save that leaves
// nothing; opening a stored file inside the private folder, programs refused;
// the buttons by row kind and by the invoice's situation.
#include "inbound/Detalhe.h"

#include "core/PastaPrivada.h"
#include "core/Shell.h"
#include "inbound/detail/anexos/U_Nota_Entrada_Detalhe_Anexos_Novo.h"
#include "support/UiDriver.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBMemo.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace korva::detalhe_entrada {
namespace anexos_teste {

// The files handed to the desktop, instead of opening them.
class Abridor : public Shell {
public:
    // Registers itself on construction, so it must exist before the click that opens a file. The
    // destructor leaves no instance rather than the one before, so only one should be alive at a
    // time.
    Abridor() { Shell::setInstance(this); }
    ~Abridor() override { Shell::setInstance(nullptr); }
    bool open(const QString& file) override
    {
        // Only the path is kept and success reported; the copy stays on disk for the test to read.
        abertos << file;
        return true;
    }
    bool print(const QString&) override { return false; }
    QStringList abertos;
};

const QString kExecutavel = u"Arquivo executável: não será aberto. Salve-o e verifique antes de abrir."_s;
const QString kSemArquivo = u"OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."_s;
const QString kSemDescricao = u"OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique."_s;

// Invoice 3301 (open) with title T-3301 through its due-date row and title
// T-3302 pointing at it directly; 3302, 3303 and 3304 closed, cancelled and
// denied.
class AnexosNotaEntradaTest : public DetalheTest {
protected:
    void SetUp() override
    {
        DetalheTest::SetUp();
        {
            // The letter is the invoice's situation: A open, F closed, C cancelled, R denied.
            nota(3301, 301, "A", 2);
            nota(3302, 301, "F", 3);
            nota(3303, 301, "C", 3);
            nota(3304, 301, "R", 3);
            // Rows come before the rows that refer to them. T-3302 names invoice 3301 in its own
            // row but has no vencimentos_nota row, so its "direto.pdf" must not show in the grid;
            // T-3301 goes through vencimentos_nota, and its two files must.
            exec(u"INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)"
                 " VALUES (3301, 'A33', 'Nota');"
                 "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,"
                 " codigo_fornecedor, sequencial_especie_titulo, numero_titulo, data_emissao, data_vencimento_original,"
                 " data_vencimento, valor, codigo_indice, origem, usuario_criacao, situacao_aprovacao, numero_titulo_banco,"
                 " sequencial_nota_entrada) VALUES"
                 " (3301, 301, 301, 3001, 3301, 'T-3301', '2026-12-14', '2027-01-10', '2027-01-10', 330.1, 1, 'M',"
                 " upper(session_user), 'N', '.', NULL),"
                 " (3302, 301, 301, 3001, 3301, 'T-3302', '2026-12-14', '2027-01-10', '2027-01-10', 330.1, 1, 'M',"
                 " upper(session_user), 'N', '.', 3301);"
                 "INSERT INTO korva_mat.vencimentos_nota (id_vencimento_nota, sequencial_titulo_pagar,"
                 " sequencial_nota_entrada, valor_pago) VALUES (3301, 3301, 3301, 330.1);"
                 "INSERT INTO korva_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao,"
                 " nome_arquivo, arquivo) VALUES (3301, 3301, 'Boleto', 'boleto.pdf', 'boleto do titulo'),"
                 " (3302, 3302, 'Direto', 'direto.pdf', 'nao listado'), (3303, 3301, 'Macro', 'titulo.sh', 'echo')"_s);
        }
    }

    // The other suites list company 301's invoices: these go with the test.
    void TearDown() override
    {
        // Deletes in the opposite order, dependent rows first. Attachments go by invoice number
        // and not by key, so those saved through the editor, whose keys the test does not know, go
        // too.
        exec(u"DELETE FROM korva_mat.nota_entrada_anexos WHERE sequencial_nota_entrada BETWEEN 3301 AND 3304;"
             "DELETE FROM korva_mat.vencimentos_nota WHERE id_vencimento_nota = 3301;"
             "DELETE FROM korva_fin.titulo_pagar_anexos WHERE id_titulo_pagar_anexos BETWEEN 3301 AND 3303;"
             "DELETE FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar IN (3301, 3302);"
             "DELETE FROM korva_fin.especie_titulo WHERE sequencial_especie_titulo = 3301;"
             "DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada BETWEEN 3301 AND 3304"_s);
        DetalheTest::TearDown();
    }

    // Opens invoice n from the list, every situation listed, on its "Anexos" tab.
    void anexos(test::ScriptedDialogs& dialogs, int n, const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& drive)
    {
        alteraLocalizada(
            dialogs, n,
            [&](TF_Nota_Entrada_Detalhe_Novo& d) {
                QTabBar* abas = d.PageControl1->tabBar();
                const int i = d.PageControl1->indexOf(d.tabAnexos);
                ASSERT_TRUE(d.PageControl1->isTabVisible(i) && d.PageControl1->isTabEnabled(i));
                // A real click on the tab's rectangle, so the page is reached the way a user
                // reaches it.
                test::UiDriver::clickAt(abas, abas->tabRect(i).center());
                ASSERT_EQ(d.PageControl1->currentWidget(), d.tabAnexos);
                drive(d);
                // Drops the invoice's own edit before the form closes. Attachments saved through
                // the editor do not wait for it: the tests already see them from another
                // connection while the form is open.
                d.Lista->Q_Nota_Entrada->cancel();
                d.close();
            },
            [](TF_Nota_Entrada_Novo& l) {
                // Clicks only the boxes still clear, since a click on a ticked one would take its
                // situation out of the list.
                for (QCheckBox* c : {l.CkbAbertas, l.CkbCanceladas, l.CkbFechadas, l.CkbDenegadas})
                    if (c->isVisible() && !c->isChecked())
                        test::UiDriver::click(c);
            });
    }

    // A file stored straight into the table.
    void guarda(int id, int nota, const QString& nome, const QByteArray& dados)
    {
        // The bytes travel as hexadecimal, so any value can stand in the SQL text, and quotes in
        // the name are doubled. The id fills both %1 places: 3321 is described as "Anexo 3321".
        // Name and bytes are filled in together at the end, so a '%' in the name is not replaced.
        exec(QStringLiteral("INSERT INTO korva_mat.nota_entrada_anexos (id_nota_entrada_anexos, sequencial_nota_entrada,"
                            " descricao, nome_arquivo, arquivo) VALUES (%1, %2, 'Anexo %1', '%3', decode('%4', 'hex'))")
                 .arg(id)
                 .arg(nota)
                 .arg(QString(nome).replace(u'\'', u"''"_s), QString::fromLatin1(dados.toHex())));
    }

    // Invoice 3301's own files as description:name:length:md5, in key order (another connection's view).
    QString guardados()
    {
        // With no rows string_agg gives NULL, which the tests compare with an empty string. length
        // and md5 work on the stored bytes, so a single changed byte shows.
        return scalar(u"SELECT string_agg(concat_ws(':', descricao, nome_arquivo, length(arquivo), md5(arquivo)), ' '"
                      " ORDER BY id_nota_entrada_anexos) FROM korva_mat.nota_entrada_anexos"
                      " WHERE sequencial_nota_entrada = 3301"_s);
    }

    static QString resumo(const QString& descricao, const QString& nome, const QByteArray& dados)
    {
        // Builds what guardados returns for one row, so the two strings can be compared: the 14
        // bytes of "laudo revisado" under revisado.txt give "Laudo assinado:revisado.txt:14:" and
        // the digest in lower-case hexadecimal, as the server writes it.
        return QStringList{descricao, nome, QString::number(dados.size()),
                           QString::fromLatin1(QCryptographicHash::hash(dados, QCryptographicHash::Md5).toHex())}
            .join(u':');
    }

    // Writes a file in the test's folder and returns its full path. An existing file of that name
    // is replaced. The file is closed on return, so the form reads it complete.
    QString arquivo(const QString& nome, const QByteArray& dados)
    {
        const QString caminho = pasta.filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dados);
        return caminho;
    }

    static void clicaCelula(ui::DBGrid* g, int linha, int coluna, bool duplo = false)
    {
        const QRect r = g->visualRect(g->model()->index(linha, coluna));
        // A row or column the grid does not have gives an invalid rectangle, so a wrong index
        // fails here instead of clicking somewhere else.
        ASSERT_TRUE(r.isValid());
        if (duplo)
            test::UiDriver::doubleClickAt(g->viewport(), r.center());
        else
            test::UiDriver::clickAt(g->viewport(), r.center());
    }

    static void descreve(QWidget* f, ui::DBMemo* m, const QString& texto)
    {
        ASSERT_TRUE(m->isVisible() && m->isEnabled());
        ui::setActiveControl(f, m);
        // Typing replaces the selection; without it the new description would be added to the old
        // one.
        m->selectAll();
        test::UiDriver::type(texto, m);
    }

    // The grid's rows as origin|description|file.
    static QStringList linhas(TF_Nota_Entrada_Detalhe_Novo& d)
    {
        // Reads the model and not the painted cells, so rows scrolled out of view count too. A row
        // of the invoice itself reads "Nota Entrada|Laudo técnico|laudo.pdf"; a title's row starts
        // with "Título - " and its number.
        QStringList r;
        QAbstractItemModel* m = d.Anexos->view_Anexos->model();
        for (int i = 0; i < m->rowCount(); ++i)
            r << m->index(i, 0).data().toString() + u'|' + m->index(i, 1).data().toString() + u'|'
                     + m->index(i, 2).data().toString();
        return r;
    }

    // The editor, driven by drive, as the add or change button opens it.
    static void editor(test::ScriptedDialogs& dialogs, QAbstractButton* botao,
                       const std::function<void(TF_Nota_Entrada_Detalhe_Anexos_Novo&)>& drive)
    {
        // Registered before the button is pressed, because the editor is modal: drive runs while
        // the press is still in progress. That is also why capturing by reference holds.
        dialogs.expectModal([&](QWidget* w) {
            auto* e = qobject_cast<TF_Nota_Entrada_Detalhe_Anexos_Novo*>(w);
            EXPECT_TRUE(e);
            if (e)
                drive(*e);
            return 0;
        });
        ASSERT_TRUE(test::UiDriver::pressButton(botao));
        // Fails if the press opened no editor, which would otherwise leave drive's checks silently
        // unrun.
        dialogs.verify();
    }

    // A new folder for each test, removed with the fixture.
    QTemporaryDir pasta;
};

// 3 MB of every byte value.
QByteArray grande()
{
    // Nine header bytes, then whole blocks of 256 until 3145728 is reached: 12288 blocks, 3145737
    // bytes in all. Zero bytes and bytes above 127 are among them, so content handled as text
    // anywhere on the way would come back different.
    QByteArray b("%PDF-1.7\n");
    while (b.size() < 3 * 1024 * 1024)
        for (int i = 0; i < 256; ++i)
            b.append(char(i));
    return b;
}

TEST_F(AnexosNotaEntradaTest, AFileRoundTripsAndADescriptionChangeKeepsItWhileANewFileReplacesIt)
{
    const QByteArray dados = grande();
    const QString laudo = arquivo(u"laudo.pdf"_s, dados);
    test::ScriptedDialogs dialogs;
    anexos(dialogs, 3301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Anexos& a = *d.Anexos;
        // Before anything is added the list holds just the files of T-3301; "direto.pdf" is
        // absent.
        EXPECT_EQ(linhas(d), (QStringList{u"Título - T-3301|Boleto|boleto.pdf"_s, u"Título - T-3301|Macro|titulo.sh"_s}));
        editor(dialogs, a.B_AdicionaAnexos, [&](TF_Nota_Entrada_Detalhe_Anexos_Novo& e) {
            EXPECT_EQ(e.windowTitle(), u"Detalhes Anexos"_s);
            // The name changes only through the file choice, so it cannot be typed apart from the
            // content.
            EXPECT_TRUE(e.edtArquivo->isReadOnly());
            // No file: the first message, though the description is empty too.
            dialogs.expectMessage(kSemArquivo, ui::Ok, ui::MsgType::Error);
            e.B_Grava->click();
            EXPECT_TRUE(e.isVisible());
            // A cancelled choice changes nothing; the last choice wins.
            dialogs.expectOpenFile(QString());
            // F3 in the field opens the same choice as the button; the empty path scripted above
            // stands for a cancelled one.
            test::UiDriver::press(Qt::Key_F3, e.edtArquivo);
            EXPECT_TRUE(e.arquivoAnexado.isEmpty());
            EXPECT_TRUE(e.edtArquivo->text().isEmpty());
            dialogs.expectOpenFile(arquivo(u"outro.txt"_s, "outro"));
            ASSERT_TRUE(test::UiDriver::pressButton(e.B_Anexo));
            dialogs.expectOpenFile(laudo);
            ASSERT_TRUE(test::UiDriver::pressButton(e.B_Anexo));
            // The field shows the bare name, while arquivoAnexado keeps the full path that the
            // save reads.
            EXPECT_EQ(e.edtArquivo->text(), u"laudo.pdf"_s);
            EXPECT_EQ(e.arquivoAnexado, laudo);
            // With a file chosen the first check passes, and the missing description is what stops
            // the save.
            dialogs.expectMessage(kSemDescricao, ui::Ok, ui::MsgType::Error);
            e.B_Grava->click();
            EXPECT_TRUE(e.isVisible());
            descreve(&e, e.edtDescricao, u"Laudo técnico"_s);
            e.B_Grava->click();
            EXPECT_FALSE(e.isVisible());
        });
        // Read through another connection, so a match means the save was committed while the
        // invoice's form is still open.
        EXPECT_EQ(guardados(), resumo(u"Laudo técnico"_s, u"laudo.pdf"_s, dados));
        EXPECT_EQ(linhas(d).first(), u"Nota Entrada|Laudo técnico|laudo.pdf"_s);

        // Only the description changes: the bytes stay.
        clicaCelula(a.view_Anexos, 0, 0);
        editor(dialogs, a.B_ModificaAnexos, [&](TF_Nota_Entrada_Detalhe_Anexos_Novo& e) {
            // Empty when a stored row is opened: no new file was chosen, and the save then has to
            // leave name and bytes alone.
            EXPECT_TRUE(e.arquivoAnexado.isEmpty());
            descreve(&e, e.edtDescricao, u"Laudo assinado"_s);
            e.B_Grava->click();
        });
        EXPECT_EQ(guardados(), resumo(u"Laudo assinado"_s, u"laudo.pdf"_s, dados));

        // A new file replaces name and bytes.
        const QByteArray novo("laudo revisado");
        // No cell is clicked again: the row must still be the current one after the previous save.
        editor(dialogs, a.B_ModificaAnexos, [&](TF_Nota_Entrada_Detalhe_Anexos_Novo& e) {
            dialogs.expectOpenFile(arquivo(u"revisado.txt"_s, novo));
            ASSERT_TRUE(test::UiDriver::pressButton(e.B_Anexo));
            e.B_Grava->click();
        });
        EXPECT_EQ(guardados(), resumo(u"Laudo assinado"_s, u"revisado.txt"_s, novo));

        // The bytes read back whole through the opener.
        Abridor shell;
        // One click in the file column opens the file, while column 0 only selects the row. The
        // opener was created just above, so it receives the copy.
        clicaCelula(a.view_Anexos, 0, 2);
        ASSERT_EQ(shell.abertos.size(), 1);
        QFile copia(shell.abertos.first());
        ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
        EXPECT_EQ(copia.readAll(), novo);

        // Deleting asks first.
        dialogs.expectMessage(u"Deseja excluir registro?"_s, ui::Yes);
        ASSERT_TRUE(test::UiDriver::pressButton(a.B_ExcluiAnexos));
        // Empty for the other connection as well, so the deletion needs no save of the invoice.
        EXPECT_EQ(guardados(), QString());
    });
    dialogs.verify();
}

// The file vanishes between its choice and the save: the row goes back with
// the transaction, another workstation never sees it.
TEST_F(AnexosNotaEntradaTest, AFileThatCannotBeReadLeavesNeitherRowNorContent)
{
    guarda(3311, 3301, u"contrato.pdf"_s, "contrato");
    // The reference for both passes: whatever fails below, another connection must keep seeing
    // exactly this one row.
    const QString antes = guardados();
    test::ScriptedDialogs dialogs;
    anexos(dialogs, 3301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Anexos& a = *d.Anexos;
        // A new row and a changed one are both tried. The second pass can count on row 0 being
        // contrato.pdf only because the first left nothing behind.
        for (bool novo : {true, false}) {
            SCOPED_TRACE(novo ? "new" : "change");
            if (!novo)
                clicaCelula(a.view_Anexos, 0, 0);
            editor(dialogs, novo ? a.B_AdicionaAnexos : a.B_ModificaAnexos, [&](TF_Nota_Entrada_Detalhe_Anexos_Novo& e) {
                // Written anew in each pass, since the pass before removed it.
                const QString some = arquivo(u"some.pdf"_s, "vai sumir");
                dialogs.expectOpenFile(some);
                ASSERT_TRUE(test::UiDriver::pressButton(e.B_Anexo));
                descreve(&e, e.edtDescricao, u"Some"_s);
                // Removed after the choice, so the editor holds a valid name and the failure comes
                // only when the save reads the file.
                QFile::remove(some);
                e.B_Grava->click();
                // The failed save keeps the editor open, with what was typed still in it.
                EXPECT_TRUE(e.isVisible());
                ASSERT_EQ(m_erros.size(), 1);
                EXPECT_TRUE(m_erros.first().startsWith(u"Não foi possível ler o arquivo"_s)) << m_erros.first().toStdString();
                // Emptied so that the next pass again finds exactly one error.
                m_erros.clear();
                EXPECT_EQ(guardados(), antes);
                // The changes are still pending after the failure, so leaving asks about them;
                // "No" drops them.
                dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
                e.B_Sair->click();
            });
            // Checked again once the editor is gone, since leaving could still have written
            // something.
            EXPECT_EQ(guardados(), antes);
        }
    });
    dialogs.verify();
}

TEST_F(AnexosNotaEntradaTest, OpeningWritesTheBareNameIntoThePrivateFolderAndRefusesPrograms)
{
    // Stored names and the names they open under. Folders are cut off with either kind of slash:
    // "../../x.pdf" opens as "x.pdf" and "C:\tmp\y.pdf" as "y.pdf". "Setup.EXE" shows that the
    // extension is judged whatever its case.
    const struct Caso {
        const char* guardado;
        const char* aberto; // nullptr: refused
    } casos[] = {
        {"nota.pdf", "nota.pdf"}, {"../../x.pdf", "x.pdf"}, {"C:\\tmp\\y.pdf", "y.pdf"},
        {"run.sh", nullptr},      {"setup.exe", nullptr},   {"x.desktop", nullptr},
        {"Setup.EXE", nullptr},
    };
    int id = 3320;
    for (const Caso& c : casos) {
        // Keys run from 3321 to 3327 in the order of the table, so row n of the grid is case n.
        ++id;
        // The content repeats the stored name, so a copy taken from another row would be noticed.
        guarda(id, 3301, QString::fromLatin1(c.guardado), QByteArray("bytes ") + c.guardado);
    }
    Abridor shell;
    test::ScriptedDialogs dialogs;
    anexos(dialogs, 3301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ui::DBGrid* g = d.Anexos->view_Anexos;
        // Seven files of the invoice, then the two of T-3301: nine rows.
        ASSERT_EQ(g->model()->rowCount(), int(std::size(casos)) + 2);
        for (int linha = 0; linha < int(std::size(casos)); ++linha) {
            const Caso& c = casos[linha];
            SCOPED_TRACE(c.guardado);
            // The count before the click tells a refusal, where it stays the same, from an
            // opening, where it grows by one.
            const int chamadas = shell.abertos.size();
            if (!c.aberto)
                dialogs.expectMessage(kExecutavel, ui::Ok, ui::MsgType::Warning);
            clicaCelula(g, linha, 2);
            dialogs.verify();
            if (!c.aberto) {
                EXPECT_EQ(shell.abertos.size(), chamadas);
                continue;
            }
            ASSERT_EQ(shell.abertos.size(), chamadas + 1);
            const QString aberto = shell.abertos.last();
            // The folder's path is joined without a separator, so PastaPrivada has to end in one.
            EXPECT_EQ(aberto, PastaPrivada() + QLatin1String(c.aberto));
            QFile f(aberto);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), QByteArray("bytes ") + c.guardado);
            // With the owner's reading and writing masked out nothing may remain: no execution,
            // and nothing for group or others. Qt reports the owner's rights under User as well,
            // so both sets are masked.
            EXPECT_EQ(QFileInfo(aberto).permissions() & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                           | QFileDevice::ReadUser | QFileDevice::WriteUser),
                      QFileDevice::Permissions());
        }
        // Opening again replaces the copy.
        {
            // The inner block closes the file before the next click, so the changed text is really
            // on disk when the copy is made again.
            QFile f(PastaPrivada() + u"nota.pdf"_s);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("mudado por outro programa");
        }
        clicaCelula(g, 0, 2);
        QFile f(PastaPrivada() + u"nota.pdf"_s);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The text written over it was longer than the 14 bytes expected, so equality also shows
        // that no tail of it is left.
        EXPECT_EQ(f.readAll(), QByteArray("bytes nota.pdf"));

        // A title's file opens from the titles' table; a title's program is refused too.
        const int titulo = int(std::size(casos));
        // Rows 0 to 6 are the invoice's own files, so row 7 is the title's boleto and row 8 its
        // titulo.sh.
        EXPECT_EQ(g->model()->index(titulo, 2).data().toString(), u"boleto.pdf"_s);
        clicaCelula(g, titulo, 2);
        QFile boleto(shell.abertos.last());
        ASSERT_TRUE(boleto.open(QIODevice::ReadOnly));
        EXPECT_EQ(boleto.readAll(), QByteArray("boleto do titulo"));
        // Serves both checks below: neither the refused program nor the failed copy may reach the
        // opener.
        const int chamadas = shell.abertos.size();
        dialogs.expectMessage(kExecutavel, ui::Ok, ui::MsgType::Warning);
        clicaCelula(g, titulo + 1, 2);
        dialogs.verify();
        EXPECT_EQ(shell.abertos.size(), chamadas);

        // A copy that cannot be written: its error, nothing opened.
        QFile::remove(PastaPrivada() + u"nota.pdf"_s);
        // A folder under the copy's name makes writing it fail. The earlier copy has to be removed
        // first, since mkdir fails where a file of that name exists.
        ASSERT_TRUE(QDir().mkdir(PastaPrivada() + u"nota.pdf"_s));
        clicaCelula(g, 0, 2);
        EXPECT_EQ(shell.abertos.size(), chamadas);
        EXPECT_EQ(m_erros.size(), 1);
        m_erros.clear();
        // Frees the name again, so that a later opening of nota.pdf can write its copy.
        QDir().rmdir(PastaPrivada() + u"nota.pdf"_s);
    });
    dialogs.verify();
}

TEST_F(AnexosNotaEntradaTest, TitleRowsAndClosedInvoicesLeaveOnlyOpening)
{
    Abridor shell;
    // The invoice's own file takes row 0, which moves the title's files to rows 1 and 2.
    guarda(3331, 3301, u"propria.pdf"_s, "propria");
    test::ScriptedDialogs dialogs;
    anexos(dialogs, 3301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Anexos& a = *d.Anexos;
        EXPECT_TRUE(a.B_AdicionaAnexos->isEnabled());
        // Column 0, so the click selects the title's row without opening its file.
        clicaCelula(a.view_Anexos, 1, 0);
        EXPECT_FALSE(a.B_ModificaAnexos->isEnabled());
        EXPECT_FALSE(a.B_ExcluiAnexos->isEnabled());
        // The double click on a title's row opens no editor.
        clicaCelula(a.view_Anexos, 1, 0, true);
        // No editor was announced to the script, so one opened by the double click would count
        // against the test.
        dialogs.verify();
        clicaCelula(a.view_Anexos, 0, 0);
        // The buttons follow the current row: back on the invoice's own file they are enabled
        // again.
        EXPECT_TRUE(a.B_ModificaAnexos->isEnabled());
        EXPECT_TRUE(a.B_ExcluiAnexos->isEnabled());
    });
    dialogs.verify();

    for (int n : {3302, 3303, 3304}) {
        SCOPED_TRACE(n);
        // Keys 33020, 33030 and 33040, clear of the others used here.
        guarda(n * 10, n, u"fechada.pdf"_s, "fechada");
        test::ScriptedDialogs fechada;
        anexos(fechada, n, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            TF_Nota_Entrada_Anexos& a = *d.Anexos;
            // Row 0 is the invoice's own file, which could be changed on an open invoice, so the
            // disabled buttons come from the situation and not from the kind of row.
            clicaCelula(a.view_Anexos, 0, 0);
            for (QAbstractButton* b : {static_cast<QAbstractButton*>(a.B_AdicionaAnexos), static_cast<QAbstractButton*>(a.B_ModificaAnexos),
                                       static_cast<QAbstractButton*>(a.B_ExcluiAnexos)})
                EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
            const int chamadas = shell.abertos.size();
            clicaCelula(a.view_Anexos, 0, 2);
            // Opening still works in all three situations: one more file reaches the opener each
            // time.
            EXPECT_EQ(shell.abertos.size(), chamadas + 1);
        });
        fechada.verify();
    }
}

} // namespace anexos_teste
} // namespace korva::detalhe_entrada

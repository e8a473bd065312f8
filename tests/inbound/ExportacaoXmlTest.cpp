// "Exportar XML em pasta local": the stored XML of the marked inbound
// invoices written under the company's export folder.
#include "inbound/Recebidos.h"

#include "inbound/list/U_Nota_Entrada_ExportarXml.h"

#include "db/Format.h"
#include "ui/DBGrid.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace korva::lista_entrada {
namespace {

// Drives the XML export screen as a user would, then compares the files on disk with the XML
// stored in the database. A test points company 301 at a temporary folder, stores its invoices and
// hands exporta a callback that works the screen while it is open. Dialogs are scripted, so a
// message has to be queued before the press that raises it. Files and errors are checked once the
// screen has closed.
class ExportacaoXmlTest : public RecebidosTest {
protected:
    // An inbound invoice of company 301 entered on the day, with its stored XML.
    void notaComXml(int numero, const QString& data, const QString& chave)
    {
        // numero serves as sequence and invoice number, data as entry and issue date. The key goes
        // in as given, so a test can store text that is not a key.
        exec(u"INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, situacao,"
             " origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice, codigo_fornecedor,"
             " chave_acesso_nfe, especie, serie) VALUES (%1, %1, 301, 'A', 'M', DATE '%2', DATE '%2', 3001, 1, 3001,"
             " '%3', 'NFE', '1')"_s.arg(numero)
                 .arg(data, chave));
        guardaXml(chave, u"<nfeProc>%1</nfeProc>"_s.arg(numero));
    }
    void caminhoBase(const QString& pasta)
    {
        // The upsert replaces a path the company already has instead of failing on the conflict.
        exec(u"INSERT INTO korva_fis.parametro_livros (codigo_empresa, caminho_base) VALUES (301, '%1')"
             " ON CONFLICT (codigo_empresa) DO UPDATE SET caminho_base = EXCLUDED.caminho_base"_s.arg(pasta));
    }
    // The export screen opened from the list's XML tab and driven; depois runs
    // on the list after it closes.
    void exporta(test::ScriptedDialogs& dialogs, const std::function<void(TF_Nota_Entrada_ExportarXml&)>& drive,
                 const std::function<void()>& depois = {})
    {
        abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
            abaXml(l);
            // Queued before the press, since the handler must be waiting when the button opens the
            // screen.
            dialogs.expectModal([&](QWidget* w) {
                auto* e = qobject_cast<TF_Nota_Entrada_ExportarXml*>(w);
                EXPECT_TRUE(e);
                if (e)
                    drive(*e);
                return 0;
            });
            ASSERT_TRUE(test::UiDriver::pressButton(l.b_Exporta_Xml));
            if (depois)
                depois();
            l.close();
        });
    }
    static QString le(const QString& caminho)
    {
        // A file that cannot be opened gives a null string, which differs from the non-empty texts
        // the tests expect, so a missing export fails the comparison.
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

// Goes through the refusals first: nothing marked, no single company chosen, and a No to the
// question. Then one Yes must write two files, leave the third as it was and skip the fourth
// invoice.
TEST_F(ExportacaoXmlTest, MarkedInvoicesLandInTheirMonthsUnderTheTaxNumberAndAnExistingFileIsKept)
{
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    caminhoBase(base.path());
    const QString janeiro = nfe(8701).chave, fevereiro = nfe(8702).chave, existente = nfe(8703).chave;
    notaComXml(7101, u"2024-01-15"_s, janeiro);
    notaComXml(7102, u"2024-02-10"_s, fevereiro);
    notaComXml(7103, u"2024-02-20"_s, existente);
    // A key that is no key never becomes a path.
    notaComXml(7104, u"2024-02-21"_s, u"../../outra"_s);
    const QString pasta = base.path() + u"/12345678000195"_s;
    // The month's folder has to exist first, because opening a QFile for writing does not create
    // missing folders.
    ASSERT_TRUE(QDir().mkpath(pasta + u"/2024-02"_s));
    {
        // Other content under the name the export would give 7103 shows whether it overwrites. The
        // block closes the file before the export runs.
        QFile f(pasta + u"/2024-02/NF"_s + existente + u".xml"_s);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("antigo");
    }
    test::ScriptedDialogs dialogs;
    exporta(dialogs, [&](TF_Nota_Entrada_ExportarXml& e) {
        EXPECT_EQ(e.Combo_Empresa->keyValue().toInt(), 301);
        EXPECT_EQ(e.lbCaminho->text(), base.path());
        e.DataInicialEd->setDate(QDate(2024, 1, 1));
        // setDate alone does not emit editingFinished, so the signal of a user's edit is emitted
        // by hand.
        emit e.DataInicialEd->editingFinished();
        e.DataFinalEd->setDate(QDate(2024, 2, 29));
        emit e.DataFinalEd->editingFinished();
        // The invoice with the unusable key is listed too; it is left out later, at the writing.
        EXPECT_EQ(e.Q_Nota_Entrada->recordCount(), 4);
        dialogs.expectMessage(u"Não há notas fiscais selecionadas."_s);
        EXPECT_TRUE(test::UiDriver::pressButton(e.B_Grava));
        // "<Todas>" has no folder.
        escolhe(e.Combo_Empresa, e.Combo_Empresa->findText(u"<Todas>"_s));
        EXPECT_TRUE(test::UiDriver::pressButton(e.b_SelecionarTodos));
        dialogs.expectMessage(
            u"É necessário configurar o Caminho Base na aba \"Importação XML\" dos Parâmetros Fiscais."_s);
        EXPECT_TRUE(test::UiDriver::pressButton(e.B_Grava));
        // Finishing the date edit again is expected to bring the combo back to company 301. The
        // invoices are then marked afresh.
        emit e.DataFinalEd->editingFinished();
        EXPECT_EQ(e.Combo_Empresa->keyValue().toInt(), 301);
        EXPECT_TRUE(test::UiDriver::pressButton(e.b_SelecionarTodos));
        dialogs.expectMessage(u"Deseja exportar o arquivo XML das Notas selecionadas?"_s, ui::No);
        EXPECT_TRUE(test::UiDriver::pressButton(e.B_Grava));
        // The check looks for 2024-01, as 2024-02 was made by the test itself and exists in either
        // case.
        EXPECT_FALSE(QFileInfo::exists(pasta + u"/2024-01"_s));
        dialogs.expectMessage(u"Deseja exportar o arquivo XML das Notas selecionadas?"_s, ui::Yes);
        dialogs.expectMessage(u"Arquivos exportados com sucesso no caminho \""_s + base.path() + u"\"!"_s);
        EXPECT_TRUE(test::UiDriver::pressButton(e.B_Grava));
        for (int i = 0; i < e.Q_Nota_Entrada->recordCount(); ++i)
            EXPECT_EQ(e.Q_Nota_Entrada->fieldByName(u"CHECK"_s).valueAt(i).toString(), u"0"_s);
    });
    dialogs.verify();
    EXPECT_EQ(le(pasta + u"/2024-01/NF"_s + janeiro + u".xml"_s), u"<nfeProc>7101</nfeProc>"_s);
    EXPECT_EQ(le(pasta + u"/2024-02/NF"_s + fevereiro + u".xml"_s), u"<nfeProc>7102</nfeProc>"_s);
    EXPECT_EQ(le(pasta + u"/2024-02/NF"_s + existente + u".xml"_s), u"antigo"_s);
    // The two files are the kept one and that of 7102; a third would mean that 7104 had been
    // written under some name.
    EXPECT_EQ(QDir(pasta + u"/2024-02"_s).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(QDir(base.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{u"12345678000195"_s});
}

TEST_F(ExportacaoXmlTest, AFolderThatCannotBeMadeStopsTheExportWithoutAPartialFile)
{
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    caminhoBase(base.path());
    const QString marco = nfe(8711).chave;
    notaComXml(7111, u"2024-03-05"_s, marco);
    const QString pasta = base.path() + u"/12345678000195"_s;
    ASSERT_TRUE(QDir().mkpath(pasta));
    {
        // Where the month's folder goes stands a file.
        QFile f(pasta + u"/2024-03"_s);
        // Opening for writing is enough to create the empty file. A folder cannot be made under a
        // name that a file holds, so the export fails without any change of permissions.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    test::ScriptedDialogs dialogs;
    exporta(
        dialogs,
        [&](TF_Nota_Entrada_ExportarXml& e) {
            e.DataInicialEd->setDate(QDate(2024, 3, 1));
            e.DataFinalEd->setDate(QDate(2024, 3, 31));
            emit e.DataFinalEd->editingFinished();
            EXPECT_TRUE(test::UiDriver::pressButton(e.b_SelecionarTodos));
            dialogs.expectMessage(u"Deseja exportar o arquivo XML das Notas selecionadas?"_s, ui::Yes);
            EXPECT_TRUE(test::UiDriver::pressButton(e.B_Grava));
        },
        [&] {
            // The size is asserted first because first() needs a non-empty list. Clearing removes
            // the expected error once it is checked.
            ASSERT_EQ(m_erros.size(), 1);
            EXPECT_TRUE(m_erros.first().startsWith(u"Não foi possível criar a pasta"_s)) << m_erros.first().toStdString();
            m_erros.clear();
        });
    dialogs.verify();
    EXPECT_EQ(QDir(pasta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{u"2024-03"_s});
}

// The grid shows the access key in its groups and, for a company of country
// 5860, the invoice number by the parameters' mask; the key that is no key
// shows as stored.
TEST_F(ExportacaoXmlTest, TheKeyShowsInItsGroupsAndTheNumberByTheCountrysMask)
{
    const QString chave = nfe(8721).chave;
    notaComXml(7121, u"2024-04-05"_s, chave);
    notaComXml(7122, u"2024-04-05"_s, u"../../outra"_s);
    // The 44 digits are cut 2-4-2, 3, 3, 4 and 2-2-3-9-9-1, with a dot after the third and fourth
    // groups, a slash after the fifth and dashes elsewhere.
    const QString agrupada = QStringList{chave.mid(0, 2), chave.mid(2, 4), chave.mid(6, 2)}.join(u'-') + u'.'
                             + chave.mid(8, 3) + u'.' + chave.mid(11, 3) + u'/' + chave.mid(14, 4) + u'-'
                             + QStringList{chave.mid(18, 2), chave.mid(20, 2), chave.mid(22, 3), chave.mid(25, 9),
                                           chave.mid(34, 9), chave.mid(43, 1)}
                                   .join(u'-');
    const QString antes = scalar(u"SELECT codigo_pais_empresa FROM korva.config_korva"_s);
    for (const int pais : {1058, 5860}) {
        SCOPED_TRACE(pais);
        // The mask is stored for both countries, so a plain number under 1058 shows that the
        // country decides, not a missing mask.
        exec(u"UPDATE korva.config_korva SET codigo_pais_empresa = %1;"
             "INSERT INTO korva_mat.nota_entrada_parametros (codigo_empresa, mascara_numero_documento) VALUES"
             " (301, '000-###-#######') ON CONFLICT (codigo_empresa) DO UPDATE SET mascara_numero_documento ="
             " EXCLUDED.mascara_numero_documento"_s.arg(pais));
        test::ScriptedDialogs dialogs;
        exporta(dialogs, [&](TF_Nota_Entrada_ExportarXml& e) {
            e.DataInicialEd->setDate(QDate(2024, 4, 1));
            emit e.DataInicialEd->editingFinished();
            e.DataFinalEd->setDate(QDate(2024, 4, 30));
            emit e.DataFinalEd->editingFinished();
            ui::DBGrid* g = e.view_NotasEntrada;
            QStringList numeros, chaves;
            // data() without a role gives the display text, so this reads what the user sees and
            // not the stored value. Columns are found by field name, whatever their order.
            for (int r = 0; r < g->model()->rowCount(); ++r)
                for (int c = 0; c < g->columnCount(); ++c) {
                    if (g->columnFieldName(c) == u"NOTA_ENTRADA"_s)
                        numeros << g->model()->index(r, c).data().toString();
                    if (g->columnFieldName(c) == u"CHAVE_ACESSO_NFE"_s)
                        chaves << g->model()->index(r, c).data().toString();
                }
            // Both invoices have the same entry date, so row order is not relied on. The stored
            // text sorts first because a dot comes before the digits.
            chaves.sort();
            EXPECT_EQ(chaves, (QStringList{u"../../outra"_s, agrupada}));
            numeros.sort();
            const QString mascara = pais == 5860 ? u"000-###-#######"_s : u"0"_s;
            EXPECT_EQ(numeros, (QStringList{db::formatFloat(mascara, 7121), db::formatFloat(mascara, 7122)}));
            if (pais == 5860) {
                // The expected texts come from formatFloat too, so this makes sure the mask really
                // changed 7121.
                EXPECT_NE(numeros.first(), u"7121"_s);
            }
        });
        dialogs.verify();
    }
    // The update has no company condition, so the country read at the start is put back; an empty
    // reading goes back as an unquoted NULL.
    exec(u"UPDATE korva.config_korva SET codigo_pais_empresa = %1"_s.arg(antes.isEmpty() ? u"NULL"_s : antes));
}

} // namespace
} // namespace korva::lista_entrada

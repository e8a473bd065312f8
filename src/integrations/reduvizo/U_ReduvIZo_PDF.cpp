/*
 * Takes the PDFs stored in the database for the selected CT-e or for the load's MDF-e, writes them
 * to the temporary folder, joins them and opens or prints the result. The four button handlers
 * differ only in the action and document they pass to ExibePDF, which collects one path per
 * document through GravaArquivoPDF. Failures end as red text in the screen's log, except notices,
 * which go on to the caller.
 */
#include "integrations/reduvizo/U_ReduvIZo.h"

#include "core/Excecao.h"
#include "core/PastaPrivada.h"
#include "core/U_KORVA_Tela.h"
#include "db/Field.h"
#include "db/Params.h"
#include "ui/Abort.h"

#include <QPushButton>
#include <QStringList>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace korva {

namespace {

// concat keeps a document without number named by its prefix, as the
// original database did.
const QString kSqlCTe = u"SELECT IM.CTE_PDF ARQUIVO, concat('CTe_', IM.CTE_NUMERO) NOME_ARQUIVO "
                        "FROM KORVA_VEN.ITEM_REDUVIZO IM WHERE IM.ID_ITEM_REDUVIZO = :ID_DOCUMENTO"_s;
// Both statements give their columns the same aliases and take the same parameter, so
// GravaArquivoPDF can read either without knowing which one ran.
const QString kSqlMDFe = u"SELECT RM.MDFE_PDF ARQUIVO, concat('MDFe_', RM.MDFE_NUMERO) NOME_ARQUIVO "
                         "FROM KORVA_VEN.ROMANEIO_REDUVIZO RM WHERE RM.ID_ROMANEIO_REDUVIZO = :ID_DOCUMENTO"_s;

} // namespace

void TF_ReduvIZo::btnVisualizarCTeClick(QObject*)
{
    // The enabled state is tested here as well, so a direct call of the handler obeys it just as a
    // click does.
    if (btnVisualizarCTe->isEnabled())
        ExibePDF(AcaoPDF::Abrir, DocumentoPDF::CTe);
}

void TF_ReduvIZo::btnImprimirCTeClick(QObject*)
{
    if (btnImprimirCTe->isEnabled())
        ExibePDF(AcaoPDF::Imprimir, DocumentoPDF::CTe);
}

void TF_ReduvIZo::btnVisualizarMDFeClick(QObject*)
{
    if (btnVisualizarMDFe->isEnabled())
        ExibePDF(AcaoPDF::Abrir, DocumentoPDF::MDFe);
}

void TF_ReduvIZo::btnImprimirMDFeClick(QObject*)
{
    if (btnImprimirMDFe->isEnabled())
        ExibePDF(AcaoPDF::Imprimir, DocumentoPDF::MDFe);
}

void TF_ReduvIZo::ExibePDF(AcaoPDF Acao, DocumentoPDF Documento)
{
    const bool cte = Documento == DocumentoPDF::CTe;
    try {
        QStringList arquivos;
        if (cte) {
            // Only the CT-e path depends on a selection; the MDF-e belongs to the load itself.
            if (QuantidadeSelecionados() == 0)
                throw Exception(u"Não foi selecionado nenhum CTe para está operação. Por favor selecione ao menos um CTe"_s);
            const db::Field& sel = Q_NotasFiscais.fieldByName(u"SEL"_s);
            const db::Field& numeroCTe = Q_NotasFiscais.fieldByName(u"CTE_NUMERO"_s);
            const db::Field& item = Q_NotasFiscais.fieldByName(u"ID_ITEM_REDUVIZO"_s);
            // Rows are read by index through valueAt, which leaves the list's current record where
            // the user put it.
            for (int r = 0; r < Q_NotasFiscais.recordCount(); ++r) {
                // A selected row without a positive CT-e number is passed over: of three selected
                // rows, one with number 0, two are written. If none remains, the empty list raises
                // the error below.
                if (sel.valueAt(r).toInt() != 1 || numeroCTe.valueAt(r).toDouble() <= 0)
                    continue;
                QString caminho;
                GravaArquivoPDF(item.valueAt(r).toLongLong(), Documento, caminho);
                arquivos << caminho;
            }
        } else {
            QString caminho;
            GravaArquivoPDF(Q_Romaneio.fieldByName(u"ID_ROMANEIO_REDUVIZO"_s).asInteger(), Documento, caminho);
            arquivos << caminho;
        }
        if (arquivos.isEmpty())
            throw Exception(u"Nenhum arquivo pdf foi gerado."_s);
        // A single file goes through the join too, so opening and printing have one path to
        // handle.
        const QString juntado = JuntaPDFs(arquivos, u"Merge.pdf"_s);
        if (juntado.isEmpty())
            throw Exception(u"Nenhum arquivo pdf foi gerado."_s);
        if (Acao == AcaoPDF::Imprimir)
            ImprimeArquivo(juntado);
        else
            AbreArquivo(juntado);
    } catch (const ui::Notice&) {
        throw;
    } catch (const std::exception&) {
        const QString acao = Acao == AcaoPDF::Imprimir ? u"Imprimir"_s : u"Visualizar"_s;
        exibirLog(u" "_s, Qt::black);
        exibirLog(u"Erro ao "_s + acao + (cte ? u" CTe. (\n"_s : u" MDFe. (\n"_s)
                      + ui::exceptionText(std::current_exception()) + u"\n)"_s,
                  Qt::red);
    }
}

// Caminho is set only once the file has been written; an id without a row returns normally with
// the path empty.
void TF_ReduvIZo::GravaArquivoPDF(qint64 IdDocumento, DocumentoPDF Documento, QString& Caminho)
{
    // Installation is attempted when either library is absent, and the user sees the message only
    // if that attempt fails.
    if (!DLLDisponivel(u"PDFSplitMerge.DLL"_s) || !DLLDisponivel(u"pdfkit.dll"_s)) {
        try {
            InstalaPDFSplitMerge(false);
        } catch (const std::exception&) {
            throw Exception(u"É necessário Registrar as Dlls PDFSplitMerge.DLL e pdfkit.dll! Por favor, contacte o Setor de T.I. "_s);
        }
    }
    Caminho.clear();
    db::Query q(nullptr, Q_NotasFiscais.session());
    q.setSql(Documento == DocumentoPDF::CTe ? kSqlCTe : kSqlMDFe);
    q.paramByName(u"ID_DOCUMENTO"_s).setAsInteger(IdDocumento);
    q.open();
    if (q.isEmpty())
        return;
    try {
        const QString arquivo = PastaTemporaria() + q.fieldByName(u"NOME_ARQUIVO"_s).asString().trimmed() + u".PDF"_s;
        const QString erro = GravaSemSeguirLink(arquivo, q.fieldByName(u"ARQUIVO"_s).asBytes());
        // The writer reports failure as text; raising it here lets the handler below add the
        // common prefix.
        if (!erro.isEmpty())
            throw Exception(erro);
        Caminho = arquivo;
    } catch (const std::exception&) {
        throw Exception(u"Falha ao gravar o arquivo PDF. "_s + ui::exceptionText(std::current_exception()));
    }
}

} // namespace korva

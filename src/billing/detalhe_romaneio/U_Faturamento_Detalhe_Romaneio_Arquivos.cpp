// The closing screen's files: the weight files of the orders ("Importar
// Pesos") and the warehouse return file ("&Importar" / "Desfazer &Importar").
// Every file is read and checked before anything is written, and the
// writes of one import run in one transaction, so a bad line or a retry
// never leaves half an import.
#include "billing/detalhe_romaneio/U_Faturamento_Detalhe_Romaneio.h"

#include "billing/detalhe_romaneio/ArquivosRomaneio.h"
#include "billing/detalhe_romaneio/DetalheRomaneioComum.h"
#include "billing/detalhe_romaneio/U_Faturamento_Detalhe_Romaneio_Remessa.h"
#include "core/U_KORVA_Tela.h"
#include "db/Query.h"
#include "db/Session.h"
#include "ui/Abort.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>

#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korva {

using namespace detalhe_romaneio;
namespace arq = arquivos_romaneio;

namespace {

// A default session has to exist before any handler here runs, because the pointer is dereferenced
// at once. The weight import and the warehouse import both reach their connection through this one
// reference, so their statements and transaction calls meet on the same session.
db::Session& sessao() { return *db::Session::defaultSession(); }

// The lines of a text file as the legacy stations write them (8-bit).
QStringList linhasDe(const QByteArray& tudo)
{
    QStringList linhas;
    // Splitting on the line feed and then dropping a trailing carriage return accepts both kinds
    // of line ending: "A\r\nB\n" splits into "A\r", "B" and an empty piece, and ends as the two
    // lines A and B.
    for (QByteArray l : tudo.split('\n')) {
        if (l.endsWith('\r'))
            l.chop(1);
        // Latin-1 turns each byte into exactly one character, so the length of a line and the
        // start positions of a layout count the same in the decoded text as in the file.
        linhas << QString::fromLatin1(l);
    }
    // The line break after the last line opens no line.
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    // An empty file splits into one empty piece, which the step above removes, so it gives no
    // lines. Only one empty piece is dropped: a blank line before the final line break stays in
    // the list and reaches the parser.
    return linhas;
}

// Why a weight file is not taken: it must be a plain file of the user's own,
// reached through no link, or another user's file would pass for the scale's.
enum class Leitura { Lido, Ilegivel, DeOutroUsuario };

// Opens the file once and runs its tests on that descriptor, not on the path, so the file that was
// tested is the very one that is read. The result starts as Ilegivel, which lets the early returns
// report a failure without setting it again.
QStringList linhasDoArquivoPeso(const QString& caminho, Leitura* leitura)
{
    *leitura = Leitura::Ilegivel;
    // With O_NOFOLLOW the open itself fails when the last part of the path is a symbolic link, and
    // the caller then sees Ilegivel. O_CLOEXEC keeps the descriptor from being inherited by a
    // program started meanwhile.
    const int fd = ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return {};
    // Zeroed on purpose: if fstat fails, the mode is still 0, which is not a regular file, so the
    // ownership test below can't report another user from a structure that was never filled.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid()) {
        if (S_ISREG(st.st_mode) && st.st_uid != ::getuid())
            *leitura = Leitura::DeOutroUsuario;
        ::close(fd);
        return {};
    }
    QFile f;
    // Once this open succeeds, the file object owns the descriptor and closes it when it leaves
    // scope. On failure ownership has not passed, so the descriptor is closed by hand.
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    *leitura = Leitura::Lido;
    return linhasDe(f.readAll());
}

// One line of a weight file together with the order item and product keys looked up for it. It is
// built completely in the checking pass, so the writing pass needs no further lookups and no
// longer has a reason to refuse a line.
struct Caixa {
    arq::LinhaPeso linha;
    QVariant item, produto;
};

[[noreturn]] void recusaLinha(const QString& arquivo, int linha, const QString& motivo)
{
    ui::Dialogs::instance().error(QStringLiteral("Arquivo: (%1) linha %2: %3. Nenhum dado foi importado.")
                                      .arg(arquivo)
                                      .arg(linha)
                                      .arg(motivo));
    ui::Abort();
}

} // namespace

void TF_Faturamento_Detalhe_Romaneio::CheckBox1Click(QObject*)
{
    // The two ways of entering weights exclude each other: ticked, the family grid is read-only
    // and the import button works; unticked, it is the other way round.
    const bool importa = CheckBox1->isChecked();
    grdFamiliaGrupoDBTableView1->setReadOnly(importa);
    b_ImportaPesos->setEnabled(importa);
}

// Works in three passes: find a file for each order of the load list, parse and match all their
// lines in memory, then store the boxes. The order of the passes matters, since refusals in the
// first two happen while the database is still untouched.
void TF_Faturamento_Detalhe_Romaneio::b_ImportaPesosClick(QObject*)
{
    const double numero = campoRomaneio("SEQUENCIAL_ROMANEIO").asFloat();
    Q_Pedidos->close();
    Q_Pedidos->paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(numero);
    Q_Pedidos->open();
    const QString escolhida = PastaArquivosPeso();
    // Needed before the folder is used, because a QDir made from an empty path means the working
    // directory and the search would then run there.
    if (escolhida.isEmpty())
        ui::Abort();
    lblStatus->setText(QStringLiteral("Buscando arquivos..."));
    const QDir pasta(escolhida);
    std::vector<std::pair<double, QString>> arquivos;
    // This pass only tests that the files exist and notes them beside their orders. One missing
    // file among ten stops the import before the other nine are opened.
    for (Q_Pedidos->first(); !Q_Pedidos->eof(); Q_Pedidos->next()) {
        const double pedido = campo(*Q_Pedidos, "SEQUENCIAL_PEDIDO").asFloat();
        const QString nome = arq::nomeArquivoPeso(pedido);
        if (!QFileInfo::exists(pasta.filePath(nome))) {
            ui::Dialogs::instance().showMessage(QStringLiteral("Arquivo: (") + nome
                                                + QStringLiteral(") para importação não Encontrado!!!"));
            lblStatus->setText(QStringLiteral("Erro na Busca de Arquivos..."));
            ui::Abort();
        }
        arquivos.emplace_back(pedido, nome);
    }

    // Every line of every file is read and matched before any box is stored.
    std::vector<std::pair<double, std::vector<Caixa>>> porPedido;
    for (const auto& [pedido, nome] : arquivos) {
        Leitura leitura = Leitura::Ilegivel;
        const QStringList linhas = linhasDoArquivoPeso(pasta.filePath(nome), &leitura);
        if (leitura == Leitura::DeOutroUsuario) {
            ui::Dialogs::instance().error(QStringLiteral("Arquivo: (%1) pertence a outro usuário e não será "
                                                         "importado. Nenhum dado foi importado.")
                                              .arg(pasta.filePath(nome)));
            lblStatus->setText(QString());
            ui::Abort();
        }
        if (leitura != Leitura::Lido)
            recusaLinha(nome, 0, QStringLiteral("o arquivo não pôde ser lido"));
        std::vector<Caixa> caixas;
        // Line numbers in messages count from 1 while the list counts from 0, hence n + 1 in the
        // refusals below.
        for (int n = 0; n < linhas.size(); ++n) {
            QString motivo;
            const auto l = arq::leLinhaPeso(linhas[n], &motivo);
            if (!l)
                recusaLinha(nome, n + 1, motivo);
            // A query is closed before its parameter changes and then opened again, so each line
            // is matched against its own product code and not against the rows of the line before.
            Q_Produto->close();
            Q_Produto->paramByName(QStringLiteral("codigo_produto")).setAsString(QString::number(l->produto));
            Q_Produto->open();
            if (Q_Produto->isEmpty())
                recusaLinha(nome, n + 1, QStringLiteral("produto %1 não cadastrado").arg(l->produto));
            const QVariant produto = campo(*Q_Produto, "SEQUENCIAL_PRODUTO").value();
            Q_ItemPedido->close();
            Q_ItemPedido->paramByName(QStringLiteral("sequencial_pedido")).setAsFloat(pedido);
            Q_ItemPedido->paramByName(QStringLiteral("sequencial_produto")).setValue(produto);
            Q_ItemPedido->open();
            // The product must be registered and must also be an item of the very order whose file
            // is being read. Without this second lookup a box could not be given the item key it
            // is stored under.
            if (Q_ItemPedido->isEmpty())
                recusaLinha(nome, n + 1,
                            QStringLiteral("o produto %1 não pertence ao pedido %2").arg(l->produto).arg(pedido, 0, 'f', 0));
            caixas.push_back({*l, campo(*Q_ItemPedido, "SEQUENCIAL_ITEM_PEDIDO").value(), produto});
        }
        porPedido.emplace_back(pedido, std::move(caixas));
    }

    lblStatus->setText(QStringLiteral("Importando dados do arquivo..."));
    db::Session& s = sessao();
    // Only a transaction started here is committed or rolled back here. When one is already open,
    // the import joins it and leaves its end to whoever started it.
    const bool minha = !s.inTransaction();
    if (minha)
        s.startTransaction();
    try {
        // Runs ahead of the first insert, so if it fails there are no boxes to take back.
        travaRomaneioComoLido();
        // Taken once before the loops, so all boxes of one import carry the same movement time,
        // however long the inserts take.
        const QDateTime agora = QDateTime::currentDateTime();
        for (const auto& [pedido, caixas] : porPedido) {
            for (const Caixa& c : caixas) {
                db::Params p;
                p.add(QStringLiteral("item")).setValue(c.item);
                p.add(QStringLiteral("id_lote")).setAsString(c.linha.idLote());
                p.add(QStringLiteral("peso")).setAsFloat(c.linha.peso);
                p.add(QStringLiteral("numero_caixa")).setAsString(c.linha.numeroCaixa());
                p.add(QStringLiteral("producao")).setAsDateTime(c.linha.producao);
                p.add(QStringLiteral("produto")).setValue(c.produto);
                p.add(QStringLiteral("quantidade")).setAsFloat(c.linha.quantidade);
                p.add(QStringLiteral("movimentacao")).setAsDateTime(agora);
                p.add(QStringLiteral("embalagem")).setAsFloat(c.linha.pesoEmbalagem);
                s.exec(QStringLiteral(R"sql(INSERT /*PRG#4407*/ INTO KORVA_VEN.ITEM_PEDIDO_LOTE
       (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, ID_LOTE, PESO, NUMERO_CAIXA, DATA_PRODUCAO, SEQUENCIAL_PRODUTO,
        QUANTIDADE, DATA_MOVIMENTACAO, PESO_EMBALAGEM)
VALUES (nextval('korva_ven.sq_item_pedido_lote'), :item, :id_lote, :peso, :numero_caixa, :producao, :produto,
        :quantidade, :movimentacao, :embalagem))sql"),
                       p);
            }
            lblStatus->setText(QStringLiteral("Atualizando dados nos pedidos..."));
            // Runs once per order, after its last box, because the function called for the items
            // has to find the new boxes in place. It is called for each item of the order in
            // ascending key order, also for items that had no line in the file.
            db::Params p;
            p.add(QStringLiteral("pedido")).setAsFloat(pedido);
            s.exec(QStringLiteral(R"sql(SELECT /*PRG#4407*/ KORVA_VEN.PKG_ITEM_PEDIDO_LOTE__ATUALIZA_ITEM_PEDIDO(I.SEQUENCIAL_ITEM_PEDIDO)
  FROM (SELECT SEQUENCIAL_ITEM_PEDIDO FROM KORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :pedido
         ORDER BY SEQUENCIAL_ITEM_PEDIDO) I)sql"),
                   p);
            s.exec(QStringLiteral("UPDATE /*PRG#4407*/ KORVA_VEN.ITEM_PEDIDO SET EXPEDIDO = 1 WHERE SEQUENCIAL_PEDIDO = :pedido"),
                   p);
        }
        if (minha)
            s.commit();
    } catch (...) {
        // Checks that the transaction is still open before rolling back, since a failed commit may
        // already have ended it. The exception is passed on after the status text is cleared, so
        // the caller still learns of the failure.
        if (minha && s.inTransaction())
            s.rollback();
        lblStatus->setText(QString());
        throw;
    }
    lblStatus->setText(QString());
    Q_Item_Pedido->refresh();
}

// Sets the screen from the stored load list: whether a return file is held decides the button's
// caption, the inconsistency tab, the details button and whether the return note can be edited.
// The caption is more than text, because B_importarClick reads it to choose between importing and
// undoing.
void TF_Faturamento_Detalhe_Romaneio::AtualizaEstadoImportacao()
{
    const double numero = campoRomaneio("SEQUENCIAL_ROMANEIO").asFloat();
    Q_Romaneio->close();
    Q_Romaneio->paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(numero);
    Q_Romaneio->open();
    const bool importado = !Q_Romaneio->isEmpty() && !campo(*Q_Romaneio, "ARQUIVO_IMPORTADO").isNull();
    // Stays -1 when the warehouse tab is not in the page control. QTabWidget ignores a visibility
    // change for an index it does not have, so the calls below then do nothing.
    const int inconsistencias = PageControl1->indexOf(TabExpedicaoArmazem) >= 0 ? pgcArmazem->indexOf(TabInconsistencias) : -1;
    if (!importado) {
        B_importar->setText(QStringLiteral("&Importar"));
        pgcArmazem->setTabVisible(inconsistencias, false);
        B_Detalhes->setEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{DBEditNotaRetorno, SpeedButton1}) {
            w->setEnabled(true);
            EstiloEdicaoControle(w, true);
        }
        return;
    }
    B_importar->setText(QStringLiteral("Desfazer &Importar"));
    for (db::Query* q : {Q_Inconsistencias, Q_InconsistenciasObrigatorias}) {
        q->close();
        q->paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(numero);
        q->open();
    }
    // The tab and the details button are opposites: with at least one inconsistency the tab shows
    // and the details are locked; with none the tab hides and the details open.
    pgcArmazem->setTabVisible(inconsistencias, !Q_Inconsistencias->isEmpty());
    B_Detalhes->setEnabled(Q_Inconsistencias->isEmpty());
    for (QWidget* w : std::initializer_list<QWidget*>{DBEditNotaRetorno, SpeedButton1}) {
        w->setEnabled(false);
        EstiloEdicaoControle(w, false);
    }
}

void TF_Faturamento_Detalhe_Romaneio::B_importarClick(QObject*)
{
    db::Query& rom = romaneio();
    // Pending edits are saved first, because the steps below and the database functions work from
    // the stored load list. The save is followed by a return to edit, so the user can go on
    // typing.
    if (rom.state() == db::DatasetState::Edit || rom.state() == db::DatasetState::Insert) {
        Grava();
        editaRomaneio();
    }
    if (campoRomaneio("SEQUENCIAL_NOTA_ENTRADA").isNull()) {
        ui::Dialogs::instance().showMessage(QStringLiteral("É necessário informar a Nota de Retorno! "));
        ui::Abort();
    }
    // The comparison includes the ampersand and must match the caption set in
    // AtualizaEstadoImportacao letter for letter. If only one of the two changes, the undo would
    // be taken for an import.
    if (B_importar->text() == QLatin1String("Desfazer &Importar")) {
        sessao().call(QStringLiteral("korva_ven.pkg_romaneio__desfazer_importacao_remessa"),
                      {campoRomaneio("SEQUENCIAL_ROMANEIO").value()});
        if (sessao().inTransaction())
            sessao().commit();
        AtualizaEstadoImportacao();
    } else {
        ImportaArquivoArmazem();
    }
    Q_Item_Pedido->refresh();
    AbreTotalItem();
}

// Stores the raw file, validates and stages its lines, validates the staged totals and then runs
// the import in the database, all in one transaction. Mandatory inconsistencies do not roll it
// back: the file and the findings are committed so the user can look at them, and only the final
// import call is left out.
void TF_Faturamento_Detalhe_Romaneio::ImportaArquivoArmazem()
{
    const double numero = campoRomaneio("SEQUENCIAL_ROMANEIO").asFloat();
    Q_LayoutRetornoArmazenagem->close();
    Q_LayoutRetornoArmazenagem->paramByName(QStringLiteral("id_armazem_exportacao"))
        .setValue(campoRomaneio("ID_ARMAZEM_EXPORTACAO").value());
    Q_LayoutRetornoArmazenagem->open();
    if (Q_LayoutRetornoArmazenagem->isEmpty()) {
        ui::Dialogs::instance().showMessage(QStringLiteral(
            "É necessário Configurar o Layout Arquivo Retorno Recepção Física no Cadastro do Armazém ! "));
        ui::Abort();
    }
    QList<arq::CampoLayout> layout;
    for (Q_LayoutRetornoArmazenagem->first(); !Q_LayoutRetornoArmazenagem->eof(); Q_LayoutRetornoArmazenagem->next())
        layout.append({campo(*Q_LayoutRetornoArmazenagem, "NOME").asString(),
                       int(campo(*Q_LayoutRetornoArmazenagem, "POSICAO_INICIAL").asFloat()),
                       int(campo(*Q_LayoutRetornoArmazenagem, "TAMANHO").asFloat())});
    // Chosen before the transaction starts: cancelling leaves none open.
    const QString caminho = ui::Dialogs::instance().openFileName(QStringLiteral("Abrir"), QStringLiteral("*.*"));
    // A plain return and not an abort, so B_importarClick still goes on to refresh the items and
    // totals after a cancelled choice.
    if (caminho.isEmpty())
        return;
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        ui::Dialogs::instance().error(QStringLiteral("Arquivo: (%1) não pôde ser lido.").arg(caminho));
        ui::Abort();
    }
    // The bytes are kept apart from the decoded lines because the database stores the file exactly
    // as it was read, line endings included.
    const QByteArray conteudo = arquivo.readAll();
    const QStringList linhas = linhasDe(conteudo);
    const QString nome = QFileInfo(caminho).fileName();

    db::Session& s = sessao();
    if (!s.inTransaction())
        s.startTransaction();
    try {
        db::Params r;
        r.add(QStringLiteral("romaneio")).setAsFloat(numero);
        db::Params b;
        b.add(QStringLiteral("arquivo")).setAsBlob(conteudo);
        b.add(QStringLiteral("romaneio")).setAsFloat(numero);
        s.exec(QStringLiteral("update korva_ven.romaneio set arquivo_importado = :arquivo "
                              "where sequencial_romaneio = :romaneio"),
               b);
        // The staging rows are this session's; an import starts from none.
        s.exec(QStringLiteral("DELETE FROM KORVA_VEN.TEMP_REMESSA_ARMAZENAGEM"));
        // One validation function serves two passes. The line pass fills the line values and sends
        // 0 for the totals and both flags; the totals pass further down does the reverse and sets
        // p_valida_totais to 1.
        const QString valida = QStringLiteral(
            "SELECT /*PRG#4407*/ KORVA_VEN.PKG_ROMANEIO__VALIDA_ARQUIVO_REMESSA(:p_sequencial_romaneio::numeric, "
            ":p_sequencial_pedido::numeric, :p_quantidade_caracteres::numeric, :p_codigo_produto::varchar, "
            ":p_quantidade::numeric, :p_peso::numeric, :p_codigo_barras::varchar, :p_linha::varchar, "
            ":p_quantidade_expedido::numeric, :p_quantidade_peso::numeric, :p_quantidade_nota::numeric, "
            ":p_peso_nota::numeric, :p_valida_totais::numeric, :p_valida_total_geral::numeric)");
        for (int n = 0; n < linhas.size(); ++n) {
            QString motivo;
            const auto l = arq::leLinhaArmazem(layout, linhas[n], &motivo);
            if (!l)
                recusaLinha(nome, n + 1, motivo);
            db::Params v;
            v.add(QStringLiteral("p_sequencial_romaneio")).setAsFloat(numero);
            v.add(QStringLiteral("p_sequencial_pedido")).setValue(l->sequencialPedido.isValid() ? QVariant(l->pedido) : QVariant());
            v.add(QStringLiteral("p_quantidade_caracteres")).setAsFloat(linhas[n].size());
            v.add(QStringLiteral("p_codigo_produto")).setValue(l->codigoProduto);
            v.add(QStringLiteral("p_quantidade")).setAsFloat(l->quantidade);
            v.add(QStringLiteral("p_peso")).setValue(l->peso);
            v.add(QStringLiteral("p_codigo_barras")).setValue(l->codigoBarras);
            v.add(QStringLiteral("p_linha")).setAsString(QString::number(n + 1));
            for (const char* zero : {"p_quantidade_expedido", "p_quantidade_peso", "p_quantidade_nota", "p_peso_nota",
                                     "p_valida_totais", "p_valida_total_geral"})
                v.add(QString::fromLatin1(zero)).setAsFloat(0);
            // The line is validated before it is staged, and a line that can't be parsed leaves
            // the loop earlier still, with the rollback below taking back the stored file and the
            // rows staged so far.
            s.exec(valida, v);
            db::Params t;
            t.add(QStringLiteral("codigo_produto")).setValue(l->codigoProduto);
            t.add(QStringLiteral("quantidade")).setAsFloat(l->quantidade);
            t.add(QStringLiteral("unidade")).setValue(l->unidade);
            t.add(QStringLiteral("peso")).setValue(l->peso);
            t.add(QStringLiteral("codigo_barras")).setValue(l->codigoBarras);
            t.add(QStringLiteral("carga")).setValue(l->carga);
            t.add(QStringLiteral("sequencial_pedido")).setValue(l->sequencialPedido);
            t.add(QStringLiteral("linha_entrega")).setValue(l->linhaEntrega);
            s.exec(QStringLiteral(R"sql(INSERT /*PRG#4407*/ INTO KORVA_VEN.TEMP_REMESSA_ARMAZENAGEM
       (CODIGO_PRODUTO, QUANTIDADE, UNIDADE, PESO, CODIGO_BARRAS, CARGA, SEQUENCIAL_PEDIDO, LINHA_ENTREGA)
VALUES (:codigo_produto, :quantidade, :unidade, :peso, :codigo_barras, :carga, :sequencial_pedido, :linha_entrega))sql"),
                   t);
        }
        // Reopened only now, when all lines are staged, since its rows bring the staged quantities
        // and weights next to the note's totals.
        Q_TempRemessaArmazem->close();
        Q_TempRemessaArmazem->open();
        for (Q_TempRemessaArmazem->first(); !Q_TempRemessaArmazem->eof(); Q_TempRemessaArmazem->next()) {
            db::Query& g = *Q_TempRemessaArmazem;
            db::Params v;
            v.add(QStringLiteral("p_sequencial_romaneio")).setAsFloat(numero);
            v.add(QStringLiteral("p_sequencial_pedido")).setValue(campo(g, "SEQUENCIAL_PEDIDO").value());
            v.add(QStringLiteral("p_quantidade_caracteres")).setAsFloat(0);
            v.add(QStringLiteral("p_codigo_produto")).setValue(campo(g, "CODIGO_PRODUTO").value());
            v.add(QStringLiteral("p_quantidade")).setAsFloat(0);
            v.add(QStringLiteral("p_peso")).setAsFloat(0);
            v.add(QStringLiteral("p_codigo_barras")).setAsString(QStringLiteral(" "));
            v.add(QStringLiteral("p_linha")).setAsString(QStringLiteral("0"));
            v.add(QStringLiteral("p_quantidade_expedido")).setValue(campo(g, "QUANTIDADE").value());
            v.add(QStringLiteral("p_quantidade_peso")).setValue(campo(g, "PESO").value());
            v.add(QStringLiteral("p_quantidade_nota")).setValue(campo(g, "QUANTIDADE_TOTAL").value());
            v.add(QStringLiteral("p_peso_nota")).setValue(campo(g, "PESO_TOTAL").value());
            v.add(QStringLiteral("p_valida_totais")).setAsFloat(1);
            v.add(QStringLiteral("p_valida_total_geral")).setValue(campo(g, "ULTIMO_REGISTRO").value());
            s.exec(valida, v);
        }
        // Called before the commit on purpose: on this same session it already sees the stored
        // file and the findings, and it opens the query of mandatory inconsistencies that the next
        // test reads.
        AtualizaEstadoImportacao();
        if (!Q_InconsistenciasObrigatorias->isEmpty()) {
            ui::Dialogs::instance().showMessage(QStringLiteral("O Arquivo possui inconsistências. Por favor, verifique! "));
            // Has to follow AtualizaEstadoImportacao, which sets this button from the other
            // inconsistency query and could have enabled it.
            B_Detalhes->setEnabled(false);
        } else {
            s.exec(QStringLiteral("SELECT /*PRG#4407*/ KORVA_VEN.PKG_ROMANEIO__IMPORTACAO_REMESSA(:romaneio::numeric)"), r);
            B_Detalhes->setEnabled(true);
        }
        s.commit();
    } catch (...) {
        if (s.inTransaction())
            s.rollback();
        // What the database holds after the rollback.
        AtualizaEstadoImportacao();
        // Puts the load list back into edit after the rollback, so the user can correct the data
        // and try again before the exception goes on.
        editaRomaneio();
        throw;
    }
    // Read again after the commit, because the import function ran after the first look. The
    // success message appears only if there is still no mandatory inconsistency.
    Q_InconsistenciasObrigatorias->refresh();
    if (Q_InconsistenciasObrigatorias->isEmpty())
        ui::Dialogs::instance().showMessage(QStringLiteral("Arquivo Importado com Sucesso! "));
}

void TF_Faturamento_Detalhe_Romaneio::B_DetalhesClick(QObject*)
{
    // The form is the dialog's parent, yet the unique pointer destroys the dialog at the end of
    // this handler, so each click works with a new dialog and a newly opened query.
    auto dialogo = std::make_unique<TF_Faturamento_Detalhe_Romaneio_Remessa>(this);
    db::Query& q = *dialogo->Q_Item_Pedido_Lote;
    q.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(campoRomaneio("SEQUENCIAL_ROMANEIO").asFloat());
    q.open();
    ui::Dialogs::instance().showModal(dialogo.get());
}

} // namespace korva

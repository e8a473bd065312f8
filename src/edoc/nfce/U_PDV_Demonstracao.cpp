/*
 * Builds a dialog that drives the document centre's fiscal operations by hand, on the cupom
 * selected in a grid read from the database. A click handler gathers its arguments from the grid,
 * the two combo boxes and, for some buttons, typed answers, then calls one or more methods of the
 * TF_eDoc it was given by reference. The handlers that reach the centre go through executa, which
 * runs the call under ui::guard and then reloads the grid, so a changed situation or protocol
 * shows up. The constructor picks one active row of the PDV table, and its number and company
 * serve the whole life of the dialog. The read-only text box is handed to most operations as their
 * output.
 */
#include "edoc/nfce/U_PDV_Demonstracao.h"

#include "core/Global_Library.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "edoc/U_eDoc.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace korva {

namespace {

// The column names are read back by name in carregaCupons, so an alias renamed here must be
// renamed there too. The LEFT JOIN keeps a cupom without a client, which then shows as CONSUMIDOR.
// VALOR is null, not zero, for a cupom without items. Ordering by ID_CUPOM lets a cupom with a
// higher id land below the others, so the row index kept across a reload still points to the same
// one.
const QString kSqlCupons = QStringLiteral(R"sql(SELECT /*PRG# 8650*/ C.ID_CUPOM, C.NUMERO_CUPOM, C.TIPO_NOTA,
       KORVA_PDV.DESCRICAO_SITUACAO(C.SITUACAO) SITUACAO, C.CHAVE_ACESSO, C.NUMERO_PROTOCOLO,
       coalesce(CLI.RAZAO_SOCIAL, 'CONSUMIDOR') CLIENTE,
       (SELECT sum(I.VALOR_BRUTO) FROM KORVA_PDV.CUPOM_ITEM I WHERE I.ID_CUPOM = C.ID_CUPOM) VALOR
  FROM KORVA_PDV.CUPOM C
  LEFT JOIN KORVA_PDV.CLIENTE CLI ON CLI.ID_CLIENTE = C.ID_CLIENTE
 WHERE C.CODIGO_EMPRESA = :empresa
 ORDER BY C.ID_CUPOM)sql");

// nome is the label shown in the combo box, while codigo travels as the item's data and in
// TFormaEmissao.
struct ModoPDV {
    int codigo;
    const char* nome;
    const char* descricao; // the mode's name as the send reads it
};
// Position matters: the combo box is filled in this order and formaEscolhida uses its current
// index to look up this array. Sorting or filtering the combo box would pair a label with another
// mode's code.
const ModoPDV kModos[] = {{1, "1 - Normal", "Normal"},
                          {5, "5 - Contingência FS-DA", "FSDA"},
                          {9, "9 - Contingência Offline", "Contingencia Offline"}};

} // namespace

TF_PDV_Demonstracao::TF_PDV_Demonstracao(TF_eDoc& centro, QWidget* parent) : QDialog(parent), m_centro(centro)
{
    setObjectName(QStringLiteral("F_PDV_Demonstracao"));
    setWindowTitle(QStringLiteral("Ponto de venda (demonstração) - NFC-e"));
    resize(1180, 680);

    auto* raiz = new QVBoxLayout(this);
    auto* aviso = new QLabel(QStringLiteral("Demonstração: o ponto de venda não faz parte deste módulo. Cada botão "
                                            "chama uma operação pública de NFC-e da central de documentos."),
                             this);
    aviso->setWordWrap(true);
    raiz->addWidget(aviso);

    // Column positions are a contract. carregaCupons fills them in the order of these headers, and
    // cupomAtual reads 0 for the id, 2 for the type and 6 for the access key.
    grdCupons = new QTableWidget(0, 8, this);
    grdCupons->setObjectName(QStringLiteral("grdCupons"));
    grdCupons->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Cupom"), QStringLiteral("Tipo"),
                                          QStringLiteral("Situação"), QStringLiteral("Cliente"), QStringLiteral("Valor"),
                                          QStringLiteral("Chave de acesso"), QStringLiteral("Protocolo")});
    grdCupons->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdCupons->setSelectionMode(QAbstractItemView::SingleSelection);
    grdCupons->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCupons->horizontalHeader()->setStretchLastSection(true);
    grdCupons->setMinimumHeight(150);
    raiz->addWidget(grdCupons, 2);

    auto* modos = new QHBoxLayout;
    modos->addWidget(new QLabel(QStringLiteral("Modo de emissão"), this));
    cbModo = new QComboBox(this);
    cbModo->setObjectName(QStringLiteral("cbModo"));
    for (const ModoPDV& m : kModos)
        cbModo->addItem(QString::fromUtf8(m.nome), m.codigo);
    modos->addWidget(cbModo);
    modos->addWidget(new QLabel(QStringLiteral("Motivo da contingência"), this));
    cbMotivo = new QComboBox(this);
    cbMotivo->setObjectName(QStringLiteral("cbMotivo"));
    cbMotivo->setMinimumWidth(360);
    modos->addWidget(cbMotivo, 1);
    raiz->addLayout(modos);

    auto* botoes = new QGridLayout;
    // Taking the pointer by reference lets the helper fill the class member itself, so the later
    // connect calls find it set. The dialog is the button's parent and deletes it.
    const auto botao = [&](QPushButton*& b, const char* nome, const QString& texto, int linha, int coluna) {
        b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        botoes->addWidget(b, linha, coluna);
    };
    botao(btnEnviarNFCe, "btnEnviarNFCe", QStringLiteral("Enviar NFC-e"), 0, 0);
    botao(btnEnviarNFe, "btnEnviarNFe", QStringLiteral("Enviar NF-e"), 0, 1);
    botao(btnReenviar, "btnReenviar", QStringLiteral("Reenviar"), 0, 2);
    botao(btnResolver, "btnResolver", QStringLiteral("Resolver"), 0, 3);
    botao(btnGravarFita, "btnGravarFita", QStringLiteral("Gravar fita"), 0, 4);
    botao(btnStatusNFCe, "btnStatusNFCe", QStringLiteral("Status NFC-e"), 1, 0);
    botao(btnStatusNFe, "btnStatusNFe", QStringLiteral("Status NF-e"), 1, 1);
    botao(btnManagerAtivo, "btnManagerAtivo", QStringLiteral("Manager ativo?"), 1, 2);
    botao(btnConfiguracao, "btnConfiguracao", QStringLiteral("Configuração do modo"), 1, 3);
    botao(btnAlterarModo, "btnAlterarModo", QStringLiteral("Alterar modo do Manager"), 1, 4);
    botao(btnTipoEmissao, "btnTipoEmissao", QStringLiteral("Tipo de emissão dos PDVs"), 1, 5);
    botao(btnFechar, "btnFechar", QStringLiteral("Fechar"), 0, 5);
    botao(btnConsultar, "btnConsultar", QStringLiteral("Consultar"), 2, 0);
    botao(btnCancelar, "btnCancelar", QStringLiteral("Cancelar"), 2, 1);
    botao(btnInutilizar, "btnInutilizar", QStringLiteral("Inutilizar números"), 2, 2);
    botao(btnDescartar, "btnDescartar", QStringLiteral("Descartar"), 2, 3);
    botao(btnXML, "btnXML", QStringLiteral("XML"), 2, 4);
    botao(btnImprimir, "btnImprimir", QStringLiteral("Reimprimir"), 2, 5);
    botao(btnPreview, "btnPreview", QStringLiteral("Visualizar PDF"), 3, 0);
    botao(btnEmail, "btnEmail", QStringLiteral("Enviar e-mail"), 3, 1);
    botao(btnEnviarCFe, "btnEnviarCFe", QStringLiteral("Enviar CF-e SAT"), 3, 2);
    botao(btnReenviarCFe, "btnReenviarCFe", QStringLiteral("Reenviar CF-e"), 3, 3);
    botao(btnCancelarCFe, "btnCancelarCFe", QStringLiteral("Cancelar CF-e"), 3, 4);
    raiz->addLayout(botoes);

    raiz->addWidget(new QLabel(QStringLiteral("Fita"), this));
    mmFita = new QTextEdit(this);
    mmFita->setObjectName(QStringLiteral("mmFita"));
    mmFita->setReadOnly(true);
    raiz->addWidget(mmFita, 3);

    // Takes the active PDV with the lowest company code, then the lowest sequence number. With no
    // active row both members keep the values they had before the query.
    db::Query pdv;
    pdv.setSql(QStringLiteral("SELECT /*PRG# 8651*/ SEQUENCIAL_PDV, CODIGO_EMPRESA FROM KORVA_PDV.PDV WHERE ATIVO = 1 "
                              "ORDER BY CODIGO_EMPRESA, SEQUENCIAL_PDV LIMIT 1"));
    pdv.setSession(&Global_Library::DBXConnection());
    pdv.open();
    if (!pdv.isEmpty()) {
        m_pdv = pdv.fieldByName(QStringLiteral("SEQUENCIAL_PDV")).asFloat();
        m_empresa = pdv.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    }
    // Runs only now because cbMotivo has to exist to be filled and executa reloads the grid
    // afterwards. The reasons loaded here are what formaEscolhida later returns as
    // MotivoContingencia.
    executa([this] {
        m_centro.setarParametrosEDocNFCe(int(m_empresa), tcDBE, m_pdv, oePDV);
        m_centro.CarregarMotivosContingenciaNFCe(cbMotivo);
    });
    carregaCupons();

    // Only the text NFE gives TeNFE; every other TIPO_NOTA is handled as teNFCE. The CF-e buttons
    // therefore pass TeCFE themselves. Throws, through cupomAtual, when no row is selected.
    const auto tipoDoCupom = [this] {
        QString tipo;
        cupomAtual(nullptr, &tipo);
        return tipo == QLatin1String("NFE") ? TeNFE : teNFCE;
    };
    // The document type comes from the button pressed here, not from the row's TIPO_NOTA.
    connect(btnEnviarNFCe, &QPushButton::clicked, this, [this] {
        executa([this] { m_centro.EnviarNFCe(cupomAtual(), mmFita, formaEscolhida(), teNFCE); });
    });
    connect(btnEnviarNFe, &QPushButton::clicked, this, [this] {
        executa([this] { m_centro.EnviarNFCe(cupomAtual(), mmFita, formaEscolhida(), TeNFE); });
    });
    // The outer lambda copies tipoDoCupom because the constructor's locals are gone by the time of
    // a click. The inner one may capture by reference only as long as executa runs it before
    // returning. The handlers below follow the same pattern.
    connect(btnReenviar, &QPushButton::clicked, this, [this, tipoDoCupom] {
        executa([&] { m_centro.ReenviarNFCe(cupomAtual(), mmFita, formaEscolhida(), UsuarioBanco(), tipoDoCupom(), 0); });
    });
    connect(btnResolver, &QPushButton::clicked, this, [this, tipoDoCupom] {
        executa([&] {
            QString chave;
            const double id = cupomAtual(&chave);
            m_centro.ResolverNFCe(id, chave, mmFita, tipoDoCupom());
        });
    });
    connect(btnGravarFita, &QPushButton::clicked, this,
            [this] { executa([this] { m_centro.RegistrarLogNFCe(QStringLiteral("Gravar"), mmFita, cupomAtual()); }); });
    connect(btnStatusNFCe, &QPushButton::clicked, this, [this] { executa([this] { m_centro.ConsultarStatusNFCe(mmFita); }); });
    connect(btnStatusNFe, &QPushButton::clicked, this, [this] { executa([this] { m_centro.ConsultarStatusNFe(mmFita); }); });
    // Passing 0 instead of cupomAtual() lets this work with no row selected; the other log lines
    // that concern no single cupom do the same.
    connect(btnManagerAtivo, &QPushButton::clicked, this, [this] {
        executa([this] {
            m_centro.RegistrarLogNFCe(m_centro.verificarManagerAtivoNFCe() ? QStringLiteral("Manager eDoc ativo.")
                                                                           : QStringLiteral("Manager eDoc inativo."),
                                      mmFita, 0);
        });
    });
    connect(btnConfiguracao, &QPushButton::clicked, this, [this] {
        executa([this] { m_centro.RegistrarLogNFCe(m_centro.ConsultaFormaEmissaoNFCE().trimmed(), mmFita, 0); });
    });
    // Sends the code stored as item data, not the label: choosing "5 - Contingência FS-DA" sends
    // "5".
    connect(btnAlterarModo, &QPushButton::clicked, this, [this] {
        executa([this] { m_centro.SetarModoManagerNFCe(QString::number(cbModo->currentData().toInt())); });
    });
    connect(btnTipoEmissao, &QPushButton::clicked, this, [this] {
        executa([this] {
            const TFormaEmissao f = formaEscolhida();
            // Normal mode, code 1, passes a null date; modes 5 and 9 pass the server's date, not
            // this machine's clock.
            const QDateTime data = f.codigo == 1 ? QDateTime() : DataServidor();
            m_centro.AtualizarTipoEmissaoPDVs(QString::number(f.codigo), tcDBE, m_empresa, f.MotivoContingencia, data);
            // The log entry comes after the update, so an exception from AtualizarTipoEmissaoPDVs
            // leaves no entry for a change that did not complete.
            m_centro.InserirLogTipoEmissao(m_pdv, f.codigo, CodigoUsuarioBanco(), m_empresa, f.MotivoContingencia,
                                           UsuarioBanco(), QStringLiteral("O"), tcDBE);
            m_centro.RegistrarLogNFCe(QStringLiteral("Tipo de emissão dos PDVs: ") + cbModo->currentText(), mmFita, 0);
        });
    });
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::accept);

    // The follow-ups ask what the point of sale would have typed.
    const auto pergunta = [](const QString& rotulo, QString valor) {
        if (!ui::Dialogs::instance().inputQuery(QStringLiteral("Ponto de venda"), rotulo, valor))
            throw ui::SilentAbort();
        return valor;
    };
    connect(btnConsultar, &QPushButton::clicked, this, [this, tipoDoCupom] {
        executa([&] {
            QString chave;
            const double id = cupomAtual(&chave);
            m_centro.ConsultarNFCe(id, chave, mmFita, tipoDoCupom());
        });
    });
    // The cupom is read before the question is asked, so a missing selection is reported without
    // making the user type a reason first.
    connect(btnCancelar, &QPushButton::clicked, this, [this, tipoDoCupom, pergunta] {
        executa([&] {
            QString chave;
            const double id = cupomAtual(&chave);
            const QString motivo = pergunta(QStringLiteral("Justificativa do cancelamento"), QString());
            m_centro.CancelarNFCe(id, chave, motivo, mmFita, UsuarioBanco(), tipoDoCupom());
        });
    });
    connect(btnInutilizar, &QPushButton::clicked, this, [this, pergunta] {
        executa([&] {
            const QString serie = pergunta(QStringLiteral("Série"), QStringLiteral("1"));
            const QString inicio = pergunta(QStringLiteral("Número inicial"), QString());
            // The first number is suggested as the last, so accepting it after typing 120 covers
            // the range 120 to 120, a single number.
            const QString fim = pergunta(QStringLiteral("Número final"), inicio);
            const QString motivo = pergunta(QStringLiteral("Justificativa"), QString());
            const TRetornoManager r = m_centro.InutilizarNFCe(serie, inicio, fim, motivo, true, teNFCE);
            // Reached only if InutilizarNFCe returns, since an exception from it skips this line.
            m_centro.RegistrarLogNFCe(QStringLiteral("Inutilização homologada, protocolo ") + r.protocolo, mmFita, 0);
        });
    });
    connect(btnDescartar, &QPushButton::clicked, this, [this, tipoDoCupom] {
        executa([&] {
            QString chave;
            const double id = cupomAtual(&chave);
            m_centro.DescartarNFCe(id, chave, mmFita, tipoDoCupom());
        });
    });
    // Note that the argument order differs from the neighbouring calls: here the key comes first
    // and the id after the text box.
    connect(btnXML, &QPushButton::clicked, this, [this, tipoDoCupom] {
        executa([&] {
            QString chave;
            const double id = cupomAtual(&chave);
            m_centro.RecuperarXMLNFCe(chave, mmFita, id, tipoDoCupom());
        });
    });
    // Reprinting and the preview identify the document by its access key alone, so the id returned
    // by cupomAtual is dropped.
    connect(btnImprimir, &QPushButton::clicked, this, [this] {
        executa([&] {
            QString chave;
            cupomAtual(&chave);
            m_centro.ImprimirNFCe(chave, mmFita);
        });
    });
    connect(btnPreview, &QPushButton::clicked, this, [this] {
        executa([&] {
            QString chave;
            cupomAtual(&chave);
            m_centro.PreviewNFCe(chave, mmFita);
        });
    });
    connect(btnEmail, &QPushButton::clicked, this, [this, tipoDoCupom, pergunta] {
        executa([&] {
            QString chave;
            const double id = cupomAtual(&chave);
            const QString emails = pergunta(QStringLiteral("E-mail do destinatário"), QString());
            m_centro.EnviarEmailNFCe(id, emails, chave, mmFita, tipoDoCupom());
        });
    });
    // The CF-e handlers use operations of their own and do not look at the row's type, so the user
    // must select a fitting row.
    connect(btnEnviarCFe, &QPushButton::clicked, this, [this] {
        executa([this] { m_centro.EnviarCFeSAT(cupomAtual(), mmFita, formaEscolhida(), TeCFE); });
    });
    connect(btnReenviarCFe, &QPushButton::clicked, this, [this] {
        executa([this] { m_centro.ReenviarCFe(cupomAtual(), mmFita, formaEscolhida(), UsuarioBanco(), TeCFE); });
    });
    connect(btnCancelarCFe, &QPushButton::clicked, this, [this, pergunta] {
        executa([&] {
            QString chave;
            const double id = cupomAtual(&chave);
            const QString motivo = pergunta(QStringLiteral("Justificativa do cancelamento"), QString());
            m_centro.CancelarCFe(id, chave, motivo, mmFita, UsuarioBanco(), TeCFE);
        });
    });
}

// Rebuilds the grid from the database and puts the selection back by row position, not by id.
void TF_PDV_Demonstracao::carregaCupons()
{
    // Must be read before setRowCount(0), which removes the current row.
    const int linha = grdCupons->currentRow();
    db::Query q(nullptr, &Global_Library::DBXConnection());
    q.setSql(kSqlCupons);
    q.paramByName(QStringLiteral("empresa")).setAsFloat(m_empresa);
    q.open();
    // Cleared only after the query has opened, so if open throws the old rows stay on screen.
    // Removing the rows also deletes their items, which the table owns.
    grdCupons->setRowCount(0);
    for (q.first(); !q.eof(); q.next()) {
        const int r = grdCupons->rowCount();
        grdCupons->insertRow(r);
        int c = 0;
        // This order must match the header labels, because c simply counts up from column 0.
        for (const char* campo : {"ID_CUPOM", "NUMERO_CUPOM", "TIPO_NOTA", "SITUACAO", "CLIENTE", "VALOR",
                                  "CHAVE_ACESSO", "NUMERO_PROTOCOLO"})
            grdCupons->setItem(r, c++, new QTableWidgetItem(q.fieldByName(QLatin1String(campo)).asString()));
    }
    grdCupons->resizeColumnsToContents();
    // On the first load linha is -1 and becomes row 0. If row 7 was current and only 5 rows come
    // back, row 4 is selected.
    grdCupons->selectRow(qBound(0, linha, grdCupons->rowCount() - 1));
}

// Returns the id of the current row and, through the pointers that are not null, its access key
// and type. Values come from the grid's text, so they are as recent as the last reload.
double TF_PDV_Demonstracao::cupomAtual(QString* chave, QString* tipo) const
{
    const int r = grdCupons->currentRow();
    // Throwing spares the callers a test for "no row": the exception leaves the operation before
    // the centre is called, since the arguments are evaluated first.
    if (r < 0)
        throw std::runtime_error(QStringLiteral("Selecione um cupom.").toStdString());
    if (chave)
        *chave = grdCupons->item(r, 6)->text();
    if (tipo)
        *tipo = grdCupons->item(r, 2)->text();
    return grdCupons->item(r, 0)->text().toDouble();
}

// Combines both combo boxes into the value the send operations expect. With the third entry
// chosen, index 2 gives codigo 9 and descricao "Contingencia Offline". The reason is copied in
// every mode, normal included.
TFormaEmissao TF_PDV_Demonstracao::formaEscolhida() const
{
    TFormaEmissao f;
    // An empty selection has index -1, which would read before the array, so it falls back to the
    // first mode.
    const int i = qMax(0, cbModo->currentIndex());
    f.codigo = qint16(kModos[i].codigo);
    f.descricao = QString::fromUtf8(kModos[i].descricao);
    f.MotivoContingencia = cbMotivo->currentText();
    return f;
}

// Common path for the calls to the centre. The reload sits outside ui::guard, so an error in
// carregaCupons itself is not handled by it.
void TF_PDV_Demonstracao::executa(const std::function<void()>& operacao)
{
    ui::guard(operacao);
    if (grdCupons)
        carregaCupons();
}

void AbrePDVDemonstracao()
{
    // The point of sale creates the centre, hidden, and calls its operations.
    TF_eDoc centro;
    // Declared after centro because the dialog keeps a reference to it: locals are destroyed in
    // reverse order, so the dialog goes first.
    TF_PDV_Demonstracao tela(centro);
    ui::Dialogs::instance().showModal(&tela);
}

} // namespace korva

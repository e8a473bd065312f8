#pragma once

#include "framework/C_Form5.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

class QFrame;
class QGroupBox;
class QLabel;
class QTableView;
class QTreeWidget;

namespace korva {

namespace db {
class MemTable;
class Query;
} // namespace db
namespace ui {
class DBLookupComboBox;
class DataSource;
class Edit;
class Memo;
class SpeedButton;
} // namespace ui
class SelectionGridModel;

// A string list with objects, as callers hand them over: names in insertion
// order, duplicates allowed, names found without regard to case. Each entry
// either owns its object or only refers to one somebody else owns.
template <typename T>
class ListaObjetos {
public:
    ListaObjetos() = default;
    ListaObjetos(const ListaObjetos&) = delete;
    ListaObjetos& operator=(const ListaObjetos&) = delete;

    int count() const { return int(m_itens.size()); }
    const QString& nome(int i) const { return m_itens[std::size_t(i)].nome; }
    T* objeto(int i) const { return m_itens[std::size_t(i)].objeto; }

    T* add(const QString& nome, std::unique_ptr<T> objeto)
    {
        T* o = objeto.get();
        m_itens.push_back({nome, o, std::move(objeto)});
        return o;
    }
    T* addReferencia(const QString& nome, T* objeto)
    {
        m_itens.push_back({nome, objeto, nullptr});
        return objeto;
    }
    // The first entry of that name, or -1.
    int indexOf(const QString& nome) const
    {
        for (std::size_t i = 0; i < m_itens.size(); ++i)
            if (m_itens[i].nome.compare(nome, Qt::CaseInsensitive) == 0)
                return int(i);
        return -1;
    }
    void remove(int i) { m_itens.erase(m_itens.begin() + i); }
    void clear() { m_itens.clear(); }

private:
    struct Item {
        QString nome;
        T* objeto;
        std::unique_ptr<T> dono;
    };
    std::vector<Item> m_itens;
};

// One message variable: its text (by convention in angle brackets, such as
// "<LISTA_ANEXO>") and its value.
class TTag {
public:
    TTag(const QVariant& variavel, const QVariant& valor) : variavel(variavel), valor(valor) {}
    QVariant variavel;
    QVariant valor;
};

// A recipient entity and its message variables, in the order they were added.
class TEntidade {
public:
    QVariant idEntidade;
    ListaObjetos<TTag> ListaTags;

    // Both answer false: callers ignore the result.
    bool adicionarTag(std::unique_ptr<TTag> tag);
    bool adicionarTag(const QVariant& variavel, const QVariant& valor);
};

// One attachment. idEntidade 0 (or empty) is for every recipient, otherwise
// only for that entity.
class TAnexo {
public:
    QVariant nomeArquivo;
    QVariant caminhoArquivo;
    QVariant tamanhoArquivo;
    QVariant idEntidade;
};

// One notification to queue.
class TNotificacoes {
public:
    // With an entity of its own, which it frees.
    TNotificacoes();
    // Referring to entidade (may be null), which it does not own.
    explicit TNotificacoes(TEntidade* entidade);

    QVariant chave;
    QVariant tabela;
    QVariant remetente;
    // Addresses separated by ";".
    QVariant destinatario;
    QVariant assunto;
    QVariant mensagem;
    QVariant nome;
    QVariant codigoEmpresa;
    QVariant idProcesso;
    // File name -> attachment.
    ListaObjetos<TAnexo> ListaAnexos;
    TEntidade* Entidade;

private:
    std::unique_ptr<TEntidade> m_entidadePropria;
};

// The composing screen of e-mail notifications. It queues them in
// KORVA.NOTIFICACAO / KORVA.NOTIFICACAO_ANEXO with ENVIADO = 0; a sender
// outside the module sends them. Used shown (gerenciarNotificacoes, then a
// modal show) or never shown (notificar on a list the caller built).
class TF_Notify : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Notify(QWidget* parent = nullptr);
    ~TF_Notify() override;

    QFrame* pnlRemetente;
    QLabel* lblRemetente;
    ui::DBLookupComboBox* cmbRemetente;
    QFrame* pnlDados;
    QGroupBox* grpDestinatarios;
    QTableView* grdDestinatario;
    SelectionGridModel* grdDestinatarioDBTableView1;
    ui::SpeedButton* btnEmailDestinatario;
    ui::SpeedButton* b_SelecionarTodos;
    ui::SpeedButton* b_DesmarcarTodos;
    ui::SpeedButton* b_InverterSelecao;
    QLabel* lblAssunto;
    ui::Edit* edtAssunto;
    ui::SpeedButton* btnLocalizarAssunto;
    QLabel* lblMensagem;
    ui::Memo* meMensagens;
    QGroupBox* pnlAnexo;
    QTreeWidget* lvAnexos;
    ui::SpeedButton* btnAnexarArquivo;
    ui::SpeedButton* btnRemoverAnexo;
    ui::SpeedButton* btnEnviar;

    // The recipients, in memory only: SELECIONADO, ID_ENTIDADE,
    // CODIGO_CLIENTE, RAZAO_SOCIAL, EMAIL.
    db::MemTable* qryDestinatario;
    ui::DataSource* dsDestinatario;
    db::Query* qryRemetente;
    ui::DataSource* dsRemetente;
    db::Query* qryEntidade;
    db::Query* qryInserirNotificacoes;
    db::Query* qryInserirAnexoNotificacao;
    db::Query* qryLocalizaEmailEntidade;
    db::Query* qryInserirEmailEntidade;

    double idProcesso = 0;
    double codigoEmpresa = 0;
    QString vTabela;
    // Built for one send.
    ListaObjetos<TNotificacoes>* listaNotificacoes = nullptr;
    // File name -> attachment, for every recipient or for one entity.
    ListaObjetos<TAnexo> listaAnexos;
    // The caller's: entity id as text -> entity with its variables.
    ListaObjetos<TEntidade>* ListaEntidades = nullptr;
    TNotificacoes* notificacoes = nullptr;

    // Prepares the screen for a process and the caller's entities (kept,
    // not owned); the caller then shows it.
    void gerenciarNotificacoes(double idTipoProcesso, const QString& tabela, ListaObjetos<TEntidade>* ListaEntidade,
                               double vCodigoEmpresa, bool vExibiListaAnexos);
    // Attaches a copy of anexo for idEntidade (0: every recipient); false,
    // with a warning, when a file of that name is already attached.
    bool adicionarAnexo(const TAnexo& anexo, double idEntidade);
    // The file's size as text ("1024 bytes", "1,5 Kb", "2 Gb"); -1 bytes
    // when there is no such file.
    static QString getTamanhoArquivoFormatado(const QString& Caminho);
    // Queues every notification of the list; false when any write failed
    // (each failure already shown).
    bool notificar(ListaObjetos<TNotificacoes>& pListaNotificacoes);
    static bool validarEmail(const QString& email);

    void FormShow(QObject* Sender) override;
    void cmbRemetenteClick(QObject* Sender);
    void btnEnviarClick(QObject* Sender);
    void btnLocalizarAssuntoClick(QObject* Sender);
    void btnEmailDestinatarioClick(QObject* Sender);
    void b_SelecionarTodosClick(QObject* Sender);
    void b_DesmarcarTodosClick(QObject* Sender);
    void b_InverterSelecaoClick(QObject* Sender);
    void btnAnexarArquivoClick(QObject* Sender);
    void btnRemoverAnexoClick(QObject* Sender);
    void lvAnexosDblClick(QObject* Sender);

protected:
    bool validarListaDeEmail(ListaObjetos<TNotificacoes>& lista);
    void cadastrarEmailsEntidade(ListaObjetos<TNotificacoes>& lista);

private:
    void buildControls();
    void buildQueries();
    void preencheDestinatarios();
    void postaDestinatario();
    void marcaDestinatarios(int (*novo)(int));
    std::unique_ptr<ListaObjetos<TNotificacoes>> montaNotificacoes();
    void mostraAnexo(const TAnexo& anexo);
    void followDestinatario();
    void rowChosen(int row);

    bool m_following = false;
};

} // namespace korva

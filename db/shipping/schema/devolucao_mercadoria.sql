-- ---- Return reasons, the goods-return wizard and the returns screen ----

-- Reasons for which customers return goods.
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_motivo_devolucao_venda;
CREATE TABLE IF NOT EXISTS korva_ven.motivo_devolucao_venda (
  codigo_motivo_devolucao_venda numeric PRIMARY KEY,
  descricao                     varchar(100),
  quebra_peso                   numeric(1) DEFAULT 0,
  confirmar_motivo              numeric(1) DEFAULT 1,
  id_setor_ocorrencia_devolucao numeric REFERENCES korva_ven.setor_ocorrencia_devolucao,
  ativo                         numeric(1) DEFAULT 1,
  gera_entrada_estoque          numeric(1),
  efetua_abatimento_titulo      numeric(1),
  codigo_baixa_devolucao        numeric,
  deduzir_cota_venda            numeric(1),
  gera_debito_comissao_agente   numeric(1),
  instrucao_cobranca_com_envio  numeric,
  instrucao_cobranca_sem_envio  numeric,
  gera_recepcao_fisica numeric(1) DEFAULT 0
);
CREATE INDEX IF NOT EXISTS motivo_devolucao_venda_ativo
  ON korva_ven.motivo_devolucao_venda (ativo, codigo_motivo_devolucao_venda);

-- A registered return: the order and invoice returned, why, how, and the
-- order whose titles take the abatement.
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_devolucao_pedido;
-- Keys to korva_ven.motivo_devolucao_venda, made after korva_ven.devolucao_pedido.
ALTER TABLE korva_ven.devolucao_pedido
  ADD FOREIGN KEY (codigo_motivo_devolucao) REFERENCES korva_ven.motivo_devolucao_venda;
CREATE INDEX IF NOT EXISTS devolucao_pedido_pedido ON korva_ven.devolucao_pedido (sequencial_pedido);
-- The products a return applied to its orders, each once (written by the
-- abatement routine only).
CREATE TABLE IF NOT EXISTS korva_ven.devolucao_pedido_produto (
  id_devolucao_pedido numeric NOT NULL REFERENCES korva_ven.devolucao_pedido ON DELETE CASCADE,
  sequencial_produto  numeric NOT NULL,
  PRIMARY KEY (id_devolucao_pedido, sequencial_produto)
);

-- The payable title launched for a return.
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_devolucao_pedido_pagar;
CREATE TABLE IF NOT EXISTS korva_ven.devolucao_pedido_pagar (
  id_devolucao_pedido_pagar numeric PRIMARY KEY,
  id_devolucao_pedido       numeric NOT NULL REFERENCES korva_ven.devolucao_pedido,
  sequencial_titulo_pagar   numeric NOT NULL REFERENCES korva_fin.titulo_pagar
);
CREATE INDEX IF NOT EXISTS devolucao_pedido_pagar_devolucao ON korva_ven.devolucao_pedido_pagar (id_devolucao_pedido);

-- Price releases: a sale price other than the table's for one company,
-- customer, representative, table, condition and product, valid on a date
-- or a window; the discount bands a user may release within; and the
-- table data the table price of a release is computed from.
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_liberacao_preco;
CREATE TABLE IF NOT EXISTS korva_ven.liberacao_preco (
  id_liberacao_preco            numeric PRIMARY KEY,
  codigo_empresa                numeric NOT NULL,
  codigo_cliente                numeric NOT NULL,
  codigo_representante          numeric NOT NULL,
  sequencial_tabela_preco       numeric NOT NULL REFERENCES korva_ven.tabela_preco,
  sequencial_condicao_pagamento numeric REFERENCES korva_ven.condicao_pagamento,
  sequencial_produto            numeric NOT NULL,
  preco_anterior                numeric(15,4),
  preco_liberado                numeric(15,4),
  data_vencimento               timestamp NOT NULL,
  data_vencimento_final         timestamp,
  comissao                      numeric(7,2),
  altera_comissao               numeric(1) DEFAULT 0,
  preco_custo_anterior          numeric(15,4),
  preco_custo_liberado          numeric(15,4),
  altera_preco_custo            numeric(1) DEFAULT 0,
  venda_liberada                numeric(1),
  liberado_preco_fora_alcada    numeric(1) DEFAULT 0,
  peso_minimo_liberacao         numeric(15,3),
  rede                          numeric(1) DEFAULT 0,
  sequencial_item_pedido        numeric,
  usuario                       varchar(30),
  CHECK (data_vencimento_final IS NULL OR data_vencimento_final >= data_vencimento)
);
-- The price function's look-up: a product's releases of one party and
-- table, by date; the list's: a company's, newest first.
CREATE INDEX IF NOT EXISTS liberacao_preco_busca ON korva_ven.liberacao_preco
  (sequencial_produto, codigo_cliente, sequencial_tabela_preco, codigo_empresa, data_vencimento);
CREATE INDEX IF NOT EXISTS liberacao_preco_empresa ON korva_ven.liberacao_preco
  (codigo_empresa, data_vencimento DESC, id_liberacao_preco DESC);
CREATE INDEX IF NOT EXISTS liberacao_preco_item ON korva_ven.liberacao_preco (sequencial_item_pedido);

-- One row per table and product: a table priced per condition shows its
-- row of the lowest condition.
CREATE OR REPLACE VIEW korva_ven.v_tabela_preco_variacao AS
SELECT DISTINCT ON (i.sequencial_tabela_preco, i.sequencial_produto)
       i.sequencial_tabela_preco, i.sequencial_produto, i.preco, i.permite_desconto, i.desconto, i.preco_custo,
       i.faixa1, i.faixa2, i.faixa3, i.faixa4, i.faixa5, i.faixa6,
       i.vlr_desconto_faixa, i.vlr_desconto_faixa2, i.vlr_desconto_faixa3, i.vlr_desconto_faixa4,
       i.vlr_desconto_faixa5, i.vlr_desconto_faixa6,
       coalesce(i.venda_liberada, 1) venda_liberada, coalesce(t.variacao_unidade_vendida, 0) variacao_unidade_vendida
  FROM korva_ven.item_preco i
  JOIN korva_ven.tabela_preco t ON t.sequencial_tabela_preco = i.sequencial_tabela_preco
 ORDER BY i.sequencial_tabela_preco, i.sequencial_produto, i.sequencial_condicao_pagamento;

-- Rights on the tables and routines of sales, by concern (core/grants.sql
-- holds the helpers these use, the schemas' and the shared tables' rights).
-- ---- Sales orders: the order list and the order header ----
GRANT DELETE ON korva_ven.pedido TO korva_user;
SELECT pg_temp.escreve_sem('korva_ven.pedido', 'INSERT', ARRAY['usuario_habilitacao', 'data_habilitacao',
                           'usuario_aprovacao', 'data_aprovacao', 'bk_usuario_aprovacao']);
GRANT USAGE ON SEQUENCE korva_ven.sq_pedido TO korva_user;
GRANT DELETE ON korva_ven.item_pedido TO korva_user;
GRANT DELETE ON korva_mat.inutilizacao_nfe TO korva_user;
GRANT INSERT ON korva_ven.ocorrencia_pedido TO korva_user;
GRANT USAGE ON SEQUENCE korva_ven.sq_ocorrencia_pedido TO korva_user;
GRANT SELECT ON korva_ven.equipe_venda TO korva_user;
GRANT SELECT ON korva_ven.equipe_venda_usuario TO korva_user;
GRANT SELECT ON korva_fin.regiao_usuario TO korva_user;
GRANT SELECT ON korva_fin.especie_cobranca_repres TO korva_user;
GRANT SELECT ON korva_fin.especie_cobranca_cliente TO korva_user;
GRANT SELECT ON korva_ven.secao_comercial TO korva_user;
GRANT SELECT ON korva_ven.porto TO korva_user;
GRANT SELECT, DELETE ON korva_ven.boletim_pedido_refaturado TO korva_user;
GRANT SELECT ON korva_ven.item_distribuicao_pedido TO korva_user;
GRANT SELECT ON korva_ven.item_pedido_log TO korva_user;
GRANT SELECT ON korva_ven.parametros_excecao_agente_can TO korva_user;
GRANT SELECT ON korva_ven.permissao_analise_credito TO korva_user;
-- ---- Sales orders: the order lines ----
GRANT INSERT ON korva_ven.item_pedido TO korva_user;
GRANT USAGE ON SEQUENCE korva_ven.sq_item_pedido TO korva_user;
GRANT SELECT ON korva_ven.linha_representante, korva_ven.tipo_tabela, korva_mat.conversao_unidade,
  korva_mat.almoxarifado, korva_mat.v_almoxarifado, korva_mat.historico_bloqueio_material, korva_ven.campanha_fifo,
  korva_pec.destino_abate, korva_ven.ordem_venda, korva_ven.ordem_venda_item, korva_ven.distribuicao_pedido,
  korva_ven.usuario_forma_expedicao, korva_ven.devolucao_pedido, korva_ven.devolucao_pedido_refaturado,
  korva_fin.especie_comissao, korva_fin.conta_corrente_agente, korva_ven.composicao TO korva_user;
GRANT SELECT, INSERT, UPDATE (codigo_cliente_1, quantidade_1, codigo_cliente_2, quantidade_2, codigo_cliente_3, quantidade_3, codigo_cliente_4, quantidade_4, codigo_cliente_5, quantidade_5, codigo_cliente_6, quantidade_6, codigo_cliente_7, quantidade_7, codigo_cliente_8, quantidade_8, codigo_cliente_9, quantidade_9, codigo_cliente_10, quantidade_10, codigo_cliente_11, quantidade_11, codigo_cliente_12, quantidade_12, codigo_cliente_13, quantidade_13, codigo_cliente_14, quantidade_14, codigo_cliente_15, quantidade_15, codigo_cliente_16, quantidade_16, codigo_cliente_17, quantidade_17, codigo_cliente_18, quantidade_18, codigo_cliente_19, quantidade_19, codigo_cliente_20, quantidade_20, codigo_cliente_21, quantidade_21, codigo_cliente_22, quantidade_22, codigo_cliente_23, quantidade_23, codigo_cliente_24, quantidade_24, codigo_cliente_25, quantidade_25, codigo_cliente_26, quantidade_26, codigo_cliente_27, quantidade_27, codigo_cliente_28, quantidade_28, codigo_cliente_29, quantidade_29, codigo_cliente_30, quantidade_30, codigo_cliente_31, quantidade_31, codigo_cliente_32, quantidade_32, codigo_cliente_33, quantidade_33, codigo_cliente_34, quantidade_34, codigo_cliente_35, quantidade_35, codigo_cliente_36, quantidade_36, codigo_cliente_37, quantidade_37, codigo_cliente_38, quantidade_38, codigo_cliente_39, quantidade_39, codigo_cliente_40, quantidade_40, codigo_cliente_41, quantidade_41, codigo_cliente_42, quantidade_42, codigo_cliente_43, quantidade_43, codigo_cliente_44, quantidade_44, codigo_cliente_45, quantidade_45, codigo_cliente_46, quantidade_46, codigo_cliente_47, quantidade_47, codigo_cliente_48, quantidade_48, codigo_cliente_49, quantidade_49, codigo_cliente_50, quantidade_50, sequencial_item_pedido), DELETE ON korva_ven.pedido_distribuicao_rede TO korva_user;
GRANT USAGE ON SEQUENCE korva_ven.sq_pedido_distribuicao_rede TO korva_user;
-- ---- Payable title: payee, conversions and cancellation histories ----
GRANT SELECT ON korva_fin.conversao_titulo_pagar, korva_fin.historico_cancelamento_liquida,
  korva_fin.pagamento_eletronico, korva_fin.historico_cancelamento_pagfor TO korva_user;
-- The order's parties: categories by agent, customer and company, team members, regions of agents and their
-- species, agreements, sections of customers; the reserved number and the enabling occurrence go with the save.
GRANT SELECT ON korva_ven.categoria_pedido_representante, korva_ven.categoria_pedido_cliente,
  korva_ven.categoria_pedido_empresa, korva_ven.equipe_venda_membro, korva_fin.regiao_representante,
  korva_fin.regiao_especie_cobranca, korva_ven.condicao_desconto, korva_ven.secao_comercial_cliente,
  korva_ven.v_entidade TO korva_user;
-- ---- The order list's actions: cancelling, moving, the card link ----
-- The reasons and the router's rows are read; the list's public deletions
-- remove the router's and the integrations' rows of an order; the checkout
-- records each card operation in the order's history through its owner routine.
GRANT SELECT ON korva_ven.motivo_cancelamento, korva_fin.motivo_devolucao TO korva_user;
GRANT SELECT, DELETE ON korva_ven.retorno_roteirizador_pedido, korva_ven.pedido_integracao TO korva_user;
GRANT EXECUTE ON FUNCTION korva_ven.pkg_pedido__grava_historico_cartao(numeric, varchar, timestamp, timestamp, numeric,
                                                                       numeric, varchar, varchar, varchar) TO korva_user;
-- The card history screen explains the checkout's response codes; the checkout
-- stores a renewed token through its owner routine.
GRANT SELECT ON korva_ven.motivo_autorizacao_pagamento TO korva_user;
GRANT EXECUTE ON FUNCTION korva_mat.pkg_integracao_api__grava_token(numeric, varchar, timestamp) TO korva_user;
-- ---- The return order: its link to the return ----
GRANT INSERT, DELETE ON korva_ven.devolucao_pedido_refaturado TO korva_user;
GRANT USAGE ON SEQUENCE korva_ven.sq_devolucao_pedido_refaturado TO korva_user;
-- ---- Sales orders: stock, reservations and FIFO campaigns of an order line ----
-- The item screen reads the stored stock and the campaigns; reservations are
-- written by their routines (the caller's rights) and deleted by the screen.
GRANT SELECT ON korva_mat.camara, korva_mat.endereco_almoxarifado, korva_pcp.pallet,
  korva_ven.lote_separacao_ocorrencia, korva_ven.campanha_fifo_item, korva_ven.campanha_fifo_representante,
  korva_ven.campanha_fifo_tabela_preco TO korva_user;
GRANT SELECT, DELETE ON korva_ven.item_reserva_caixa, korva_ven.item_reserva_pallet TO korva_user;
GRANT INSERT (sequencial_item_pedido, id_lote_entrada, data_reserva, usuario_reserva) ON korva_ven.item_reserva_caixa
  TO korva_user;
GRANT INSERT (sequencial_item_pedido, id_pallet, data_reserva, usuario_reserva, quantidade_reservada)
  ON korva_ven.item_reserva_pallet TO korva_user;
GRANT USAGE ON SEQUENCE korva_ven.sq_item_reserva_caixa, korva_ven.sq_item_reserva_pallet TO korva_user;
-- The export rows of a line are written by its export dialog; the inbound
-- invoices and what the service invoices exported of them are read.
GRANT UPDATE (sequencial_item_pedido, sequencial_nota_entrada, codigo_material, quantidade_exportada, numero_re)
  ON korva_ven.item_pedido_exportacao TO korva_user;
GRANT USAGE ON SEQUENCE korva_ven.sq_item_pedido_exportacao TO korva_user;
GRANT SELECT ON korva_mat.item_nota_exportacao TO korva_user;
-- ---- Re-invoicing an occurrence report ----
-- The link of a re-invoicing order to its report and load list is written
-- by its own columns; only the order it names is changed afterwards.
GRANT INSERT (id_boletim_pedido_refaturado, id_boletim_ocorrencia_dev, sequencial_romaneio, sequencial_pedido),
  UPDATE (sequencial_pedido) ON korva_ven.boletim_pedido_refaturado TO korva_user;
GRANT USAGE ON SEQUENCE korva_ven.sq_boletim_pedido_refaturado TO korva_user;

-- ---- XML import, NF-e 3.10 / CT-e 2.00 screen ----
-- Its save registers a unit new to the material with the item's factor.
GRANT INSERT (codigo_material, unidade_medida_conversao, fator) ON korva_mat.conversao_unidade TO korva_user;
-- ---- Order changes held by their rights ----
-- The connection that closed an order is the database's to stamp.
REVOKE INSERT (sessao_fechamento), UPDATE (sessao_fechamento) ON korva_ven.pedido FROM korva_user;

-- The oldest XML screen's save: a unit new to the material, not its default.
GRANT INSERT (unidade_default) ON korva_mat.conversao_unidade TO korva_user;
-- ---- A shipped order's line quantity and discount, and the hand-shipped order ----
-- The connection that shipped an order's first line by hand is the database's to stamp.
REVOKE INSERT (sessao_embarque_manual), UPDATE (sessao_embarque_manual) ON korva_ven.pedido FROM korva_user;

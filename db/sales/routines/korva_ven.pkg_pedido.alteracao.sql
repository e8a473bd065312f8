-- Changing a shipped order takes ALTERAR_PEDIDOS and an approved one ALTERA_PEDIDO_APROVADO, for a module role's
-- own statements; the owner, its routines and the loaders write as they are. Only what the order screens edit is
-- barred (the header's terms and observations, closing and reopening, the lines' product, quantity, discount and
-- price terms, adding or deleting lines); what the load list, the run and the returns write on such orders for
-- every user (shipped quantities, weights, lots, freight values, the load list itself, the tax-registry status) is
-- not, and the load list's cut of a line's quantity and a return's abatement come through their owner routines.

-- korva_ven.pkg_pedido__alteracao_barrada(order): 'EXPEDIDO' for a shipped order (on a load list or with a line
-- shipped by hand, neither cancelled nor invoiced), 'APROVADO' for a closed approved order of a category that needs approval (as the order
-- list tells it: items, none shipped, the minimum value reached and the tax registry consulted), else NULL. A
-- re-invoicing order is neither: its bulletin edits it without these rights.
CREATE FUNCTION korva_ven.pkg_pedido__alteracao_barrada(p_sequencial_pedido numeric) RETURNS varchar
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  p          korva_ven.pedido;
  v_itens    numeric;
  v_enviados numeric;
  v_movidos  boolean;
  v_minimo   numeric;
BEGIN
  SELECT * INTO p FROM korva_ven.pedido WHERE sequencial_pedido = p_sequencial_pedido;
  IF NOT FOUND OR coalesce(p.situacao, ' ') = 'C'
     OR EXISTS (SELECT 1 FROM korva_ven.boletim_pedido_refaturado b
                 WHERE b.sequencial_pedido = p.sequencial_pedido AND b.id_boletim_ocorrencia_dev IS NOT NULL)
     OR EXISTS (SELECT 1 FROM korva_mat.nota_saida n WHERE n.sequencial_pedido = p.sequencial_pedido)
     OR (p.pedido_plataforma = 1 AND EXISTS (SELECT 1 FROM korva_ven.item_distribuicao_pedido d
                                              WHERE d.sequencial_pedido = p.sequencial_pedido))
     OR (p.desconto_especial = 100 AND p.situacao = 'F') THEN
    RETURN NULL;
  END IF;
  IF p.sequencial_romaneio IS NOT NULL
     OR EXISTS (SELECT 1 FROM korva_ven.item_pedido i
                 WHERE i.sequencial_pedido = p.sequencial_pedido AND i.modo_embarque = 'B') THEN
    RETURN 'EXPEDIDO';
  END IF;
  IF p.situacao IS DISTINCT FROM 'A' OR coalesce(p.fechado, 0) <> 1 OR p.situacao_sintegra IS NOT DISTINCT FROM 'N'
     OR NOT EXISTS (SELECT 1 FROM korva_ven.categoria_pedido c
                     WHERE c.sequencial_categoria_pedido = p.sequencial_categoria_pedido
                       AND c.necessita_aprovacao = 'S') THEN
    RETURN NULL;
  END IF;
  SELECT count(*), count(*) FILTER (WHERE i.expedido = 1),
         coalesce(sum(i.quantidade_expedido), 0) <> 0 OR coalesce(sum(i.quantidade_peso), 0) <> 0
    INTO v_itens, v_enviados, v_movidos
    FROM korva_ven.item_pedido i WHERE i.sequencial_pedido = p.sequencial_pedido;
  IF v_itens = 0 OR v_itens = v_enviados OR v_movidos THEN
    RETURN NULL;
  END IF;
  v_minimo := coalesce((SELECT e.pedido_minimo FROM korva_fin.especie_cobranca_repres e
                         WHERE e.codigo_representante = p.codigo_representante
                           AND e.id_especie_cobranca = p.id_especie_cobranca LIMIT 1), 0);
  IF (SELECT count(*) FROM korva_fin.especie_cobranca_cliente e WHERE e.codigo_cliente = p.codigo_cliente) <> 1
     AND korva_ven.pkg_pedido__valor_itens(p.sequencial_pedido) < v_minimo
     AND coalesce((SELECT max(r.corte_automatico_pedido) FROM korva_ven.parametros r
                    WHERE r.codigo_empresa = p.codigo_empresa), 0) = 0 THEN
    RETURN NULL;
  END IF;
  RETURN 'APROVADO';
END $$;

-- Who closed the order: the connection that did, stamped by the database whatever the statement gives. The order
-- screen lets the user who closes an order reopen it on the spot, before any approval: the connection that closed
-- an approved order reopens it without ALTERA_PEDIDO_APROVADO.
ALTER TABLE korva_ven.pedido ADD COLUMN IF NOT EXISTS sessao_fechamento varchar(60);
CREATE FUNCTION korva_ven.pkg_pedido__sessao() RETURNS varchar
LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp AS $$
  -- The one backend's row, not the whole view (every backend, joined to roles and databases): the order items'
  -- trigger asks for every row a statement changes.
  SELECT concat(pg_backend_pid(), '@', (SELECT a.backend_start FROM pg_stat_get_activity(pg_backend_pid()) a))
$$;
CREATE FUNCTION korva_ven.pedido_fechamento_sessao() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF coalesce(NEW.fechado, 0) = 1 AND (TG_OP = 'INSERT' OR coalesce(OLD.fechado, 0) <> 1) THEN
    NEW.sessao_fechamento := korva_ven.pkg_pedido__sessao();
  ELSIF coalesce(NEW.fechado, 0) <> 1 THEN
    NEW.sessao_fechamento := NULL;
  ELSE
    NEW.sessao_fechamento := OLD.sessao_fechamento;
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER pedido_fechamento_sessao BEFORE INSERT OR UPDATE ON korva_ven.pedido
  FOR EACH ROW EXECUTE FUNCTION korva_ven.pedido_fechamento_sessao();

-- Who shipped an order's first line by hand: the connection whose statement made it, stamped by the database.
-- The order counts as shipped from that line on while its typing goes on in the same order screen, so that
-- connection goes on changing it (while no load list holds it); any other needs ALTERAR_PEDIDOS.
ALTER TABLE korva_ven.pedido ADD COLUMN IF NOT EXISTS sessao_embarque_manual varchar(60);
-- Orders shipped by hand before the stamp existed are no connection's.
UPDATE korva_ven.pedido p SET sessao_embarque_manual = 'anterior'
 WHERE p.sessao_embarque_manual IS NULL
   AND EXISTS (SELECT 1 FROM korva_ven.item_pedido i WHERE i.sequencial_pedido = p.sequencial_pedido AND i.modo_embarque = 'B');
CREATE FUNCTION korva_ven.pkg_pedido__embarque_manual_aqui(p_sequencial_pedido numeric) RETURNS boolean
LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp AS $$
  SELECT EXISTS (SELECT 1 FROM korva_ven.pedido p
                  WHERE p.sequencial_pedido = p_sequencial_pedido AND p.sequencial_romaneio IS NULL
                    AND p.sessao_embarque_manual = korva_ven.pkg_pedido__sessao())
$$;
-- The stamp is written by the owner, from the connection's own name, which only the connection itself can read
-- in full (the owner sees no other role's connection start): the trigger reads it and the routine checks that it
-- names the caller's backend and that a trigger calls it.
CREATE FUNCTION korva_ven.pkg_pedido__marca_embarque_manual(p_sequencial_pedido numeric, p_sessao varchar)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF pg_trigger_depth() = 0 OR split_part(p_sessao, '@', 1) <> pg_backend_pid()::text THEN
    RAISE EXCEPTION 'O embarque manual do pedido % é marcado pelo banco de dados.', trim_scale(p_sequencial_pedido)
      USING ERRCODE = '42501';
  END IF;
  IF EXISTS (SELECT 1 FROM korva_ven.item_pedido i
              WHERE i.sequencial_pedido = p_sequencial_pedido AND i.modo_embarque = 'B') THEN
    UPDATE korva_ven.pedido SET sessao_embarque_manual = p_sessao
     WHERE sequencial_pedido = p_sequencial_pedido AND sessao_embarque_manual IS NULL;
  ELSE
    UPDATE korva_ven.pedido SET sessao_embarque_manual = NULL
     WHERE sequencial_pedido = p_sequencial_pedido AND sessao_embarque_manual IS NOT NULL;
  END IF;
END $$;
CREATE FUNCTION korva_ven.item_pedido_embarque_manual() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_pedido numeric;
BEGIN
  FOREACH v_pedido IN ARRAY ARRAY[CASE WHEN TG_OP <> 'INSERT' THEN OLD.sequencial_pedido END,
                                  CASE WHEN TG_OP <> 'DELETE' THEN NEW.sequencial_pedido END] LOOP
    CONTINUE WHEN v_pedido IS NULL;
    PERFORM korva_ven.pkg_pedido__marca_embarque_manual(v_pedido, korva_ven.pkg_pedido__sessao());
  END LOOP;
  RETURN NULL;
END $$;
CREATE TRIGGER item_pedido_embarque_manual AFTER INSERT OR DELETE OR UPDATE OF modo_embarque, sequencial_pedido
  ON korva_ven.item_pedido FOR EACH ROW EXECUTE FUNCTION korva_ven.item_pedido_embarque_manual();

-- Whether two versions of a row differ in any of the named columns, each compared as IS DISTINCT FROM compares
-- it (numbers by value); a name the row lacks is an error, as it would be written out.
CREATE FUNCTION korva_ven.pkg_pedido__difere(p_novo jsonb, p_antigo jsonb, p_colunas text[]) RETURNS boolean
LANGUAGE plpgsql IMMUTABLE SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF NOT (p_novo ?& p_colunas AND p_antigo ?& p_colunas) THEN
    RAISE EXCEPTION 'Coluna inexistente em %.', p_colunas USING ERRCODE = '42703';
  END IF;
  RETURN EXISTS (SELECT 1 FROM unnest(p_colunas) c WHERE p_novo -> c IS DISTINCT FROM p_antigo -> c);
END $$;

-- Refuses, with the order screen's texts, a change of an order the session user may not change; an approved order
-- this connection closed is not barred.
CREATE FUNCTION korva_ven.pkg_pedido__confere_alteracao(p_sequencial_pedido numeric, p_fechado_aqui boolean)
RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_estado varchar := korva_ven.pkg_pedido__alteracao_barrada(p_sequencial_pedido);
BEGIN
  IF v_estado = 'EXPEDIDO' AND NOT korva_rh.pkg_funcionario__permite('alterar_pedidos')
     AND NOT korva_ven.pkg_pedido__embarque_manual_aqui(p_sequencial_pedido) THEN
    RAISE EXCEPTION 'ATENÇÃO! Usuário sem permissão para alterar pedido Expedido! Verifique as permissões do funcionário!'
      USING ERRCODE = '42501';
  END IF;
  IF v_estado = 'APROVADO' AND NOT p_fechado_aqui AND NOT korva_rh.pkg_funcionario__permite('altera_pedido_aprovado') THEN
    RAISE EXCEPTION 'ATENÇÃO! Usuário sem permissão para alterar pedido Aprovado! Verifique as permissões do funcionário!'
      USING ERRCODE = '42501';
  END IF;
END $$;

CREATE FUNCTION korva_ven.pedido_alteracao_confere() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  -- What the order screens edit on the header.
  c_vigiadas CONSTANT text[] :=
    ARRAY['data_emissao', 'sequencial_categoria_pedido', 'codigo_cliente', 'sequencial_tabela_preco',
          'sequencial_condicao_pagamento', 'codigo_representante', 'data_chegada', 'desconto_promocional',
          'desconto_concedido', 'desconto_duplicata', 'desconto_especial', 'pedido_cliente', 'usuario_digitacao',
          'forma_pedido', 'id_especie_cobranca', 'mercado', 'sequencial_regiao_venda', 'data_entrega', 'tipo_frete',
          'sequencial_local_entrega', 'id_secao_comercial', 'pedido_plataforma', 'id_equipe_venda',
          'sequencial_porto', 'codigo_cliente_remessa', 'condicao_desconto_valor', 'condicao_desconto_acrescer',
          'data_embarque', 'numero_reservado_nota', 'nota_devolucao', 'obs_cont', 'serie_reservado_nota',
          'quantidade_prevista', 'distribuicao_rede', 'codigo_modalidade_frete', 'cobrar_frete_venda', 'reentrega',
          'comissao', 'sequencial_cota', 'sequencial_redespacho', 'preferencia_faturamento',
          'codigo_natureza_operacao', 'codigo_natureza_remessa', 'observacao', 'observacao_nota',
          'observacao_corpo_nota', 'observacao_certificado', 'observacao_frete', 'observacao_pedido',
          'observacao_nota_remessa', 'fechado'];
BEGIN
  IF has_column_privilege(current_user, 'korva_ven.pedido', 'usuario_habilitacao', 'UPDATE') THEN
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
  END IF;
  IF TG_OP = 'UPDATE' AND NOT korva_ven.pkg_pedido__difere(to_jsonb(NEW), to_jsonb(OLD), c_vigiadas) THEN
    RETURN NEW;
  END IF;
  PERFORM korva_ven.pkg_pedido__confere_alteracao(OLD.sequencial_pedido,
                                                  OLD.sessao_fechamento IS NOT DISTINCT FROM korva_ven.pkg_pedido__sessao());
  RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END $$;
CREATE TRIGGER pedido_alteracao_confere BEFORE UPDATE OR DELETE ON korva_ven.pedido
  FOR EACH ROW EXECUTE FUNCTION korva_ven.pedido_alteracao_confere();

CREATE FUNCTION korva_ven.item_pedido_alteracao_confere() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  -- What the order screens edit on a line (and the move of a line to another order).
  c_vigiadas CONSTANT text[] :=
    ARRAY['sequencial_pedido', 'sequencial_produto', 'quantidade', 'desconto', 'valor_unitario',
          'valor_unitario_tabela', 'valor_unitario_minimo', 'peso_minimo_negociado', 'acrescimo_financeiro',
          'tipo_unidade_medida', 'data_validade', 'modo_embarque', 'preco_custo', 'peso_minimo_expedicao',
          'permite_carregar_producao_dia', 'peso_bruto', 'sequencial_produto_faturamento',
          'unidade_medida_faturamento', 'quantidade_faturamento', 'valor_unitario_faturamento', 'desativar_contrato',
          'id_ordem_venda', 'id_destino_abate', 'limite_credito_cliente', 'codigo_item_pedido_cliente',
          'codigo_produto_cliente', 'quantidade_auxiliar', 'observacao', 'peso_medio_estoque', 'numero_drawnback',
          'sequencial_tabela_preco', 'comissao'];
BEGIN
  IF has_column_privilege(current_user, 'korva_ven.pedido', 'usuario_habilitacao', 'UPDATE') THEN
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
  END IF;
  IF TG_OP = 'UPDATE' AND NOT korva_ven.pkg_pedido__difere(to_jsonb(NEW), to_jsonb(OLD), c_vigiadas) THEN
    RETURN NEW;
  END IF;
  IF TG_OP <> 'INSERT' THEN
    PERFORM korva_ven.pkg_pedido__confere_alteracao(OLD.sequencial_pedido, false);
  END IF;
  IF TG_OP <> 'DELETE' AND (TG_OP = 'INSERT' OR NEW.sequencial_pedido IS DISTINCT FROM OLD.sequencial_pedido) THEN
    PERFORM korva_ven.pkg_pedido__confere_alteracao(NEW.sequencial_pedido, false);
  END IF;
  RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END $$;
CREATE TRIGGER item_pedido_alteracao_confere BEFORE INSERT OR UPDATE OR DELETE ON korva_ven.item_pedido
  FOR EACH ROW EXECUTE FUNCTION korva_ven.item_pedido_alteracao_confere();

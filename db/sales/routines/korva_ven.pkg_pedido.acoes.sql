-- korva_ven.pkg_pedido__libera_reservas(pedido): the boxes and pallets reserved for the order's lines go back
-- to the stock for sale, as deleting a line gives them back.
CREATE FUNCTION korva_ven.pkg_pedido__libera_reservas(p_sequencial_pedido numeric) RETURNS void
LANGUAGE sql AS $$
  DELETE FROM korva_ven.item_reserva_caixa
   WHERE sequencial_item_pedido IN (SELECT sequencial_item_pedido FROM korva_ven.item_pedido
                                     WHERE sequencial_pedido = p_sequencial_pedido);
  DELETE FROM korva_ven.item_reserva_pallet
   WHERE sequencial_item_pedido IN (SELECT sequencial_item_pedido FROM korva_ven.item_pedido
                                     WHERE sequencial_pedido = p_sequencial_pedido);
$$;

-- korva_ven.pkg_pedido__cancelar(pedido, data, motivo): cancels the order on its reason. It waits for the
-- order's row, as the invoicing run takes it, and checks again under the lock what the list checked from a
-- row that may be stale: an order of a re-invoicing occurrence report, or with valid invoices, stays.
CREATE FUNCTION korva_ven.pkg_pedido__cancelar(p_sequencial_pedido numeric, p_data timestamp,
                                               p_sequencial_motivo numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_boletim numeric;
BEGIN
  PERFORM 1 FROM korva_ven.pedido WHERE sequencial_pedido = p_sequencial_pedido FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Pedido % não encontrado.', p_sequencial_pedido USING ERRCODE = 'P0001';
  END IF;
  SELECT b.id_boletim_ocorrencia_dev INTO v_boletim
    FROM korva_ven.boletim_pedido_refaturado b WHERE b.sequencial_pedido = p_sequencial_pedido LIMIT 1;
  IF FOUND THEN
    RAISE EXCEPTION 'Não é possivel Cancelar o Pedido %, ele esta vinculado ao Boletim de Ocorrencia %',
      trim_scale(p_sequencial_pedido), trim_scale(v_boletim) USING ERRCODE = 'P0001';
  END IF;
  IF EXISTS (SELECT 1 FROM korva_mat.nota_saida n
              WHERE n.sequencial_pedido = p_sequencial_pedido AND n.situacao <> 'C') THEN
    RAISE EXCEPTION 'É necessário cancelar a(s) nota(s) referente(s) a este pedido! ' USING ERRCODE = 'P0001';
  END IF;
  UPDATE korva_ven.pedido
     SET situacao = 'C', data_cancelamento = p_data, usuario_cancelamento = upper(session_user),
         sequencial_motivo_cancelamento = p_sequencial_motivo
   WHERE sequencial_pedido = p_sequencial_pedido;
  PERFORM korva_ven.pkg_pedido__libera_reservas(p_sequencial_pedido);
END $$;

-- korva_ven.pkg_pedido__mover_pedido_empresa(pedido, empresa): cancels the closed order in its company and
-- makes it again, with its lines, in the destination (a permitted company other than its own), under a new
-- key and the same number; the copy carries no load list, card link or reserved invoice number of the
-- origin. Under the order's row it checks again what the list checked, with the list's messages. An owner
-- routine, so that the copy keeps who enabled the order without the tax registry (columns users do not write);
-- the order's company must be one of the user's too.
CREATE FUNCTION korva_ven.pkg_pedido__mover_pedido_empresa(p_sequencial_pedido_origem numeric,
                                                           p_codigo_empresa_destino numeric) RETURNS numeric
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_pedido korva_ven.pedido%ROWTYPE;
  v_item korva_ven.item_pedido%ROWTYPE;
  v_novo numeric;
BEGIN
  SELECT * INTO v_pedido FROM korva_ven.pedido WHERE sequencial_pedido = p_sequencial_pedido_origem FOR UPDATE;
  IF NOT FOUND OR korva.permissao_empresa(v_pedido.codigo_empresa) <> 1 THEN
    RAISE EXCEPTION 'Pedido % não encontrado.', p_sequencial_pedido_origem USING ERRCODE = 'P0001';
  END IF;
  IF coalesce(v_pedido.sequencial_romaneio, 0) > 0 THEN
    RAISE EXCEPTION 'Atenção! Não é possível mover este pedido pois o mesmo já foi adicionado no Romaneio %! Por favor verifique.',
      trim_scale(v_pedido.sequencial_romaneio) USING ERRCODE = 'P0001';
  END IF;
  IF v_pedido.situacao = 'C' THEN
    RAISE EXCEPTION 'Atenção! Não é possível mover este pedido pois o mesmo encontra-se cancelado! Por favor verifique.'
      USING ERRCODE = 'P0001';
  END IF;
  IF coalesce(v_pedido.fechado, 0) = 0 THEN
    RAISE EXCEPTION 'Atenção! Não é possível mover este pedido pois o mesmo encontra-se aberto! Por favor verifique.'
      USING ERRCODE = 'P0001';
  END IF;
  IF p_codigo_empresa_destino IS NULL OR p_codigo_empresa_destino = v_pedido.codigo_empresa
     OR NOT EXISTS (SELECT 1 FROM korva.empresas_permitidas e WHERE e.codigo_empresa = p_codigo_empresa_destino) THEN
    RAISE EXCEPTION 'A empresa destino % não é permitida para este pedido.', coalesce(trim_scale(p_codigo_empresa_destino)::text, '')
      USING ERRCODE = 'P0001';
  END IF;

  UPDATE korva_ven.pedido
     SET situacao = 'C', data_cancelamento = korva.sysdate(), usuario_cancelamento = upper(session_user),
         codigo_empresa_destino = p_codigo_empresa_destino
   WHERE sequencial_pedido = p_sequencial_pedido_origem;
  -- The copy reserves again in its own company's stock.
  PERFORM korva_ven.pkg_pedido__libera_reservas(p_sequencial_pedido_origem);

  v_novo := nextval('korva_ven.sq_pedido');
  v_pedido.sequencial_pedido := v_novo;
  v_pedido.codigo_empresa := p_codigo_empresa_destino;
  v_pedido.sequencial_romaneio := NULL;
  v_pedido.usuario_inclusao_romaneio := NULL;
  v_pedido.data_inclusao_romaneio := NULL;
  v_pedido.ordem_carregamento := NULL;
  v_pedido.id_link := NULL;
  v_pedido.url_link := NULL;
  v_pedido.order_number_link := NULL;
  v_pedido.cartao_situacao := NULL;
  v_pedido.valor_enviado := NULL;
  v_pedido.serie_reservado_nota := NULL;
  v_pedido.numero_reservado_nota := NULL;
  v_pedido.codigo_empresa_destino := NULL;
  v_pedido.data_criacao := korva.sysdate();
  v_pedido.usuario_criacao := upper(session_user);
  INSERT INTO korva_ven.pedido SELECT (v_pedido).*;

  FOR v_item IN SELECT * FROM korva_ven.item_pedido WHERE sequencial_pedido = p_sequencial_pedido_origem
                 ORDER BY sequencial_item_pedido LOOP
    v_item.sequencial_item_pedido := nextval('korva_ven.sq_item_pedido');
    v_item.sequencial_pedido := v_novo;
    INSERT INTO korva_ven.item_pedido SELECT (v_item).*;
  END LOOP;
  RETURN v_novo;
END $$;

-- korva_ven.pkg_pedido__inserir_notificacao_link_pgto(pedido): a message to the order's customer with its
-- card payment link, for the notification sender; nothing for an order without link or customer e-mail.
CREATE FUNCTION korva_ven.pkg_pedido__inserir_notificacao_link_pgto(p_sequencial_pedido numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO korva.notificacao (id_notificacao, data_criacao, usuario_criacao, tipo, destinatario, assunto, mensagem,
                                 enviado, tabela, chave, codigo_empresa)
  SELECT nextval('korva.sq_notificacao'), korva.sysdate(), upper(session_user), 'E', c.e_mail,
         'Link de pagamento do pedido ' || trim_scale(coalesce(p.numero_pedido, p.sequencial_pedido)),
         'Prezado cliente, o pagamento do pedido ' || trim_scale(coalesce(p.numero_pedido, p.sequencial_pedido))
           || ' pode ser feito pelo link ' || p.url_link,
         0, 'KORVA_VEN.PEDIDO', trim_scale(p.sequencial_pedido)::varchar, p.codigo_empresa
    FROM korva_ven.pedido p
    JOIN korva_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
   WHERE p.sequencial_pedido = p_sequencial_pedido
     AND p.url_link IS NOT NULL
     AND c.e_mail IS NOT NULL;
END $$;

-- korva_ven.pkg_pedido__habilita_sintegra(pedido, motivo): enables an order the tax registry did not answer
-- ('N' becomes 'F'), run on the confirming user's own connection: that user (the session user) must hold
-- LIBERA_PEDIDO_SEM_SINTEGRA and work in the order's company; the order names the user and the time, and the
-- reason is the customer's occurrence, under that user's name. Anything else raises and writes nothing.
CREATE FUNCTION korva_ven.pkg_pedido__habilita_sintegra(p_sequencial_pedido numeric, p_motivo varchar)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp SET lock_timeout = '10s' AS $$
DECLARE
  v_usuario varchar := upper(session_user);
  v_pedido  record;
BEGIN
  IF NOT EXISTS (SELECT 1 FROM korva_rh.funcionario f
                  WHERE f.username = v_usuario AND coalesce(f.libera_pedido_sem_sintegra, 0) = 1) THEN
    RAISE EXCEPTION 'Usuário sem permissão para Habilitar o Pedido' USING ERRCODE = '42501';
  END IF;
  SELECT p.situacao_sintegra, p.codigo_cliente, p.codigo_empresa INTO v_pedido
    FROM korva_ven.pedido p WHERE p.sequencial_pedido = p_sequencial_pedido FOR UPDATE;
  IF NOT FOUND OR korva.permissao_empresa(v_pedido.codigo_empresa) <> 1 THEN
    RAISE EXCEPTION 'Pedido % não encontrado.', p_sequencial_pedido USING ERRCODE = '42501';
  END IF;
  IF v_pedido.situacao_sintegra IS DISTINCT FROM 'N' THEN
    RAISE EXCEPTION 'Não é possivel Habilitar o pedido por que o pedido esta com a situação: %',
      coalesce(v_pedido.situacao_sintegra, '(nenhuma)') USING ERRCODE = 'P0001';
  END IF;
  IF nullif(trim(p_motivo), '') IS NULL THEN
    RAISE EXCEPTION 'Informe um Motivo!' USING ERRCODE = 'P0001';
  END IF;
  UPDATE korva_ven.pedido
     SET situacao_sintegra = 'F', usuario_habilitacao = v_usuario, data_habilitacao = korva.sysdate()
   WHERE sequencial_pedido = p_sequencial_pedido;
  INSERT INTO korva_fin.ocorrencia_cliente (sequencial_ocorrencia_cliente, codigo_cliente, data, tipo_consulta,
                                            tipo_ocorrencia, historico, data_criacao, usuario)
  VALUES (nextval('korva_fin.sq_ocorrencia_cliente'), v_pedido.codigo_cliente, korva.sysdate(), 'O', 0, p_motivo,
          korva.sysdate(), v_usuario);
END $$;

-- korva_ven.pkg_pedido__continua_sem_sintegra(pedido): a re-invoicing order the tax registry did not answer goes on
-- as its user decided ('N' becomes 'F', naming the user); any other order raises and nothing is written.
CREATE FUNCTION korva_ven.pkg_pedido__continua_sem_sintegra(p_sequencial_pedido numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp SET lock_timeout = '10s' AS $$
BEGIN
  UPDATE korva_ven.pedido p
     SET situacao_sintegra = 'F', usuario_habilitacao = upper(session_user), data_habilitacao = korva.sysdate()
   WHERE p.sequencial_pedido = p_sequencial_pedido AND p.situacao_sintegra = 'N'
     AND korva.permissao_empresa(p.codigo_empresa) = 1
     AND EXISTS (SELECT 1 FROM korva_ven.boletim_pedido_refaturado b WHERE b.sequencial_pedido = p.sequencial_pedido);
  IF NOT FOUND THEN
    RAISE EXCEPTION 'O pedido % não é um refaturamento sem consulta à Sefaz.', p_sequencial_pedido
      USING ERRCODE = '42501';
  END IF;
END $$;

-- An order becomes enabled without the registry ('F') only through the two routines above: a role that may not
-- write the enabling user (every module role) is refused.
CREATE FUNCTION korva_ven.pedido_habilitacao_confere() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF NEW.situacao_sintegra = 'F' AND (TG_OP = 'INSERT' OR OLD.situacao_sintegra IS DISTINCT FROM 'F')
     AND NOT has_column_privilege(current_user, 'korva_ven.pedido', 'usuario_habilitacao', TG_OP) THEN
    RAISE EXCEPTION 'Pedido % habilitado sem a confirmação do usuário que o libera.', NEW.sequencial_pedido
      USING ERRCODE = '42501';
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER pedido_habilitacao_confere BEFORE INSERT OR UPDATE OF situacao_sintegra ON korva_ven.pedido
  FOR EACH ROW EXECUTE FUNCTION korva_ven.pedido_habilitacao_confere();

-- A module role reopens a closed order only with PERMITE_REABRIR_PEDIDO; the owner and loaders write as they are.
CREATE FUNCTION korva_ven.pedido_reabertura_confere() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF OLD.fechado = 1 AND coalesce(NEW.fechado, 0) <> 1
     AND NOT has_column_privilege(current_user, 'korva_ven.pedido', 'usuario_habilitacao', 'UPDATE')
     AND NOT korva_rh.pkg_funcionario__permite('permite_reabrir_pedido') THEN
    RAISE EXCEPTION 'Atenção! Usuário sem permissão para Reabrir pedido. Verifique!' USING ERRCODE = '42501';
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER pedido_reabertura_confere BEFORE UPDATE OF fechado ON korva_ven.pedido
  FOR EACH ROW EXECUTE FUNCTION korva_ven.pedido_reabertura_confere();
